#include "ScreenKeeper.h"

#include <utility>

void ScreenKeeper::setTitle(std::string_view text) {
    screen_.title = text;
    view_.setTitle(text);
}

void ScreenKeeper::setDescription(std::string_view text) {
    screen_.description = text;
    view_.setDescription(text);
}

void ScreenKeeper::loadRoomPicture(std::string_view relPath) {
    screen_.roomPicture = relPath;
    view_.loadRoomPicture(relPath);
}

void ScreenKeeper::loadPortrait(std::string_view relPath) {
    screen_.portrait = relPath;
    view_.loadPortrait(relPath);
}

void ScreenKeeper::clearBackpack() {
    screen_.backpack.clear();
    screen_.selected = -1;
    // A line picked during a wait stays picked through the refresh that ends
    // the wait, so a press of "Upotrebi" held meanwhile uses it; any later
    // refresh leaves no line picked.
    repick_ = std::exchange(pickedDuringWait_, std::string());
    view_.clearBackpack();
}

void ScreenKeeper::addBackpackLine(std::string_view word) {
    screen_.backpack.emplace_back(word);
    view_.addBackpackLine(word);
    if (!repick_.empty() && word == repick_) {
        repick_.clear();
        selectBackpackLine(static_cast<int>(screen_.backpack.size()) - 1);
    }
}

void ScreenKeeper::selectBackpackLine(int line) {
    screen_.selected = line;
    view_.selectBackpackLine(line);
}

void ScreenKeeper::pick(int line) {
    if (line < 0 || static_cast<std::size_t>(line) >= screen_.backpack.size()) line = -1;
    if (line == screen_.selected) return;
    screen_.selected = line;
    if (screen_.waitingOnSound) pickedDuringWait_ = screen_.selectedLine();
}

void ScreenKeeper::setComposure(float value) {
    screen_.composure = value;
    view_.setComposure(value);
}

void ScreenKeeper::setComposureMaximum(int maximum) {
    screen_.composureMaximum = maximum;
    view_.setComposureMaximum(maximum);
}

void ScreenKeeper::enableMoveButton(MoveButton button, bool enabled) {
    screen_.open[static_cast<std::size_t>(button)] = enabled;
    view_.enableMoveButton(button, enabled);
}

void ScreenKeeper::showMonster(Monster monster, bool visible) {
    screen_.monsters[static_cast<std::size_t>(monster)] = visible;
    view_.showMonster(monster, visible);
}

void ScreenKeeper::message(std::string_view text, std::function<void()> closed) {
    screen_.box = {Screen::Box::Kind::Message, std::string(text)};
    view_.message(text, std::move(closed));
}

void ScreenKeeper::input(std::string_view prompt, std::function<void(std::string)> answered) {
    screen_.box = {Screen::Box::Kind::Input, std::string(prompt)};
    view_.input(prompt, std::move(answered));
}

void ScreenKeeper::refreshing() { ++screen_.refreshes; }

void ScreenKeeper::refreshed() {
    // A room that was already in view is no news, however often it is drawn.
    if (screen_.title == lastTitle_ && screen_.description == lastDescription_ && screen_.roomPicture == lastPicture_)
        return;
    lastTitle_ = screen_.title;
    lastDescription_ = screen_.description;
    lastPicture_ = screen_.roomPicture;
    ++screen_.room;
}
