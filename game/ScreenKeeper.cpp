#include "ScreenKeeper.h"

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
    view_.clearBackpack();
}

void ScreenKeeper::addBackpackLine(std::string_view word) {
    screen_.backpack.emplace_back(word);
    view_.addBackpackLine(word);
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
    if (screen_.title == lastTitle_ && screen_.description == lastDescription_ &&
        screen_.roomPicture == lastPicture_)
        return;
    lastTitle_ = screen_.title;
    lastDescription_ = screen_.description;
    lastPicture_ = screen_.roomPicture;
    ++screen_.room;
}
