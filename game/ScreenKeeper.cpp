#include "ScreenKeeper.h"
#include "text/Text.h"
#include "world/PictureTexts.h"
#include "world/Pictures.h"

#include <utility>

namespace {

// The music's caption says that it has begun, and then gives way.
constexpr int kMusicCaptionMs = 4000;

}  // namespace

ScreenKeeper::ChangeRound::ChangeRound(ScreenKeeper& keeper) : keeper_(keeper) {
    // What the last round told stays until this one changes something: a
    // call that changes nothing, even one made from inside changed(), leaves
    // the news the front end is reading.
    if (keeper_.depth_++ == 0) keeper_.roundBegun_ = false;
}

ScreenKeeper::ChangeRound::~ChangeRound() {
    if (--keeper_.depth_ > 0) return;
    // Taken first: a front end that calls the game back from changed() has a round of its own.
    auto then = std::exchange(keeper_.then_, {});
    if (std::exchange(keeper_.changed_, false)) keeper_.view_.changed();
    if (then) then();
}

Screen& ScreenKeeper::change() {
    changed_ = true;
    if (!std::exchange(roundBegun_, true)) {
        screen_.events.clear();
        screen_.captions.clear();
        screen_.news.clear();
        screen_.focus.reset();
    }
    return screen_;
}

void ScreenKeeper::setWindow(Screen::Window window) {
    if (screen_.window != window) change().window = window;
}

void ScreenKeeper::newGameScreen() {
    Screen& s = change();
    const Screen designed;
    s.title = designed.title;
    s.description = designed.description;
    s.roomPicture = designed.roomPicture;
    s.roomPictureText = designed.roomPictureText;
    s.portrait = designed.portrait;
    s.portraitText = designed.portraitText;
    s.backpack.clear();
    s.selected = -1;
    s.composure = designed.composure;
    s.composureMaximum = designed.composureMaximum;
    s.open = designed.open;
    s.monsters = designed.monsters;
    s.room = s.refreshes = 0;
    s.ahead.clear();
    lastTitle_.clear();
    lastDescription_.clear();
    lastPicture_.clear();
    pickedDuringWait_.clear();
    repick_.clear();
}

void ScreenKeeper::setTitle(std::string_view text) { change().title = text; }

void ScreenKeeper::setDescription(std::string_view text) { change().description = text; }

void ScreenKeeper::loadRoomPicture(std::string_view relPath) {
    Screen& s = change();
    s.roomPicture = relPath;
    s.roomPictureText = text::tr(picture::describe(relPath));
}

void ScreenKeeper::loadPortrait(std::string_view relPath) {
    Screen& s = change();
    s.portrait = seen(relPath);
    s.portraitText = text::tr(picture::describe(s.portrait));
}

void ScreenKeeper::clearBackpack() {
    Screen& s = change();
    s.backpack.clear();
    s.selected = -1;
    // A line picked during a wait stays picked through the refresh that ends
    // the wait, so a press of "Upotrebi" held meanwhile uses it; any later
    // refresh leaves no line picked.
    repick_ = std::exchange(pickedDuringWait_, std::string());
}

void ScreenKeeper::addBackpackLine(std::string_view word) {
    Screen& s = change();
    s.backpack.emplace_back(word);
    if (!repick_.empty() && word == repick_) {
        repick_.clear();
        s.selected = static_cast<int>(s.backpack.size()) - 1;
    }
}

void ScreenKeeper::selectBackpackLine(int line) { change().selected = line; }

void ScreenKeeper::pick(int line) {
    if (line < 0 || static_cast<std::size_t>(line) >= screen_.backpack.size()) line = -1;
    if (line == screen_.selected) return;
    change().selected = line;
    if (screen_.waitingOnSound) pickedDuringWait_ = screen_.selectedLine();
}

void ScreenKeeper::setComposure(float value) {
    if (screen_.composure != value) change().composure = value;
}

void ScreenKeeper::setComposureMaximum(int maximum) { change().composureMaximum = maximum; }

void ScreenKeeper::enableMove(Button move, bool enabled) { change().open[static_cast<std::size_t>(move)] = enabled; }

void ScreenKeeper::showMonster(Monster monster, bool visible) {
    change().monsters[static_cast<std::size_t>(monster)] = visible;
}

void ScreenKeeper::happened(Event event) { change().events.push_back(event); }

bool ScreenKeeper::play(Sound& sound, const SoundFile& file, SoundMode mode) {
    Screen& s = change();
    // Whether sounds are captioned is decided here alone, by the player's options.
    const bool captioned = screen_.options.captions && !file.caption.empty();
    s.caption = {captioned ? std::string(text::tr(file.caption)) : std::string(), ++sounds_,
                 file.music ? kMusicCaptionMs : 0};
    if (captioned) {
        s.events.push_back(Event::Sound);
        s.captions.push_back(s.caption.text);
    }
    return sound.play(heard(file).path, mode);
}

// The rules never know: a scare still comes, waits on its sound and costs
// composure, a monster still strikes, whichever the player sees and hears;
// and the caption, above, still says what happened, not how softly.
const SoundFile& ScreenKeeper::heard(const SoundFile& file) const {
    return screen_.options.calmerScares && file.startles ? sound::hushed : file;
}

std::string_view ScreenKeeper::seen(std::string_view portrait) const {
    return screen_.options.calmerScares && portrait == picture::scare ? picture::startled : portrait;
}

void ScreenKeeper::soundEnded(unsigned caption) {
    if (screen_.caption.id == caption && !screen_.caption.text.empty()) change().caption.text.clear();
}

unsigned ScreenKeeper::openBox(Screen::Box::Kind kind, std::string_view text, std::vector<std::string> offered) {
    change().box = {kind, std::string(text), ++boxes_, std::move(offered)};
    return boxes_;
}

void ScreenKeeper::closeBox() {
    if (screen_.box.kind != Screen::Box::Kind::None) change().box = {};
}

void ScreenKeeper::waitingOnSound(bool waiting) {
    if (screen_.waitingOnSound != waiting) change().waitingOnSound = waiting;
}

void ScreenKeeper::busy(bool busy) {
    if (screen_.busy != busy) change().busy = busy;
}

void ScreenKeeper::refreshing() { ++change().refreshes; }

void ScreenKeeper::refreshed(std::vector<std::string> ahead) {
    Screen& s = change();
    s.ahead = std::move(ahead);
    // A room that was already in view is no news, however often it is drawn.
    if (s.title == lastTitle_ && s.description == lastDescription_ && s.roomPicture == lastPicture_) return;
    lastTitle_ = s.title;
    lastDescription_ = s.description;
    lastPicture_ = s.roomPicture;
    ++s.room;
}

void ScreenKeeper::setNews(std::string news) {
    if (!news.empty()) change().news = std::move(news);
}

void ScreenKeeper::setFocus(Button button) { change().focus = button; }

void ScreenKeeper::setNotice(std::string text) { change().notice = {std::move(text), ++notices_}; }

void ScreenKeeper::setOptions(const PlayerOptions& options) {
    if (screen_.options == options) return;
    Screen& s = change();
    s.options = options;
    if (!options.captions) s.caption.text.clear();
}

void ScreenKeeper::setSavedGame(bool saved) {
    if (screen_.savedGame != saved) change().savedGame = saved;
}
