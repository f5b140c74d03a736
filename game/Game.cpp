#include "Game.h"
#include "world/Places.h"

#include "Design.h"
#include "Offered.h"
#include "actions/Rules.h"

#include <algorithm>
#include <utility>

namespace {

// Sentences run together as a reader pauses between them.
std::string then(std::string first, std::string_view next) {
    if (first.empty() || next.empty()) return first + std::string(next);
    const char last = first.back();
    return first + (last == '.' || last == '!' || last == '?' ? " " : ". ") + std::string(next);
}

// Whether each button's row stands at its place in Button order, all of them.
template <class Rows>
constexpr bool inButtonOrder(const Rows& rows) {
    for (std::size_t row = 0; row < rows.size(); ++row)
        if (rows[row].button != static_cast<Button>(row)) return false;
    return rows.back().button == Button::Portrait;
}

}  // namespace

Game::Game(GameState& state, ScreenKeeper& screen, Sound& sound, RandomSource& random)
    : s_(state), screen_(screen), sound_(sound), random_(random), handlers_(screen) {}

void Game::begin(bool musicOff) {
    UntilRest untilRest(*this);
    musicOff_ = musicOff;
    if (!ended_) handlers_.start(newGame());
}

void Game::resume(const SavedGame& saved, bool musicOff) {
    UntilRest untilRest(*this);
    musicOff_ = musicOff;
    s_ = saved.state;
    screen_.setComposureMaximum(saved.composureMaximum);
    music();
    handlers_.start(drawRoom(false));
    if (!saved.portrait.empty()) screen_.loadPortrait(saved.portrait);
    screen_.selectBackpackLine(saved.picked);
}

SavedGame Game::saved(const std::string& random) const {
    const Screen& s = screen();
    return {s_, s.composureMaximum, random, s.portrait, s.selected};
}

void Game::runRefresh() {
    UntilRest untilRest(*this);
    if (refreshing_) {
        ++nestedRefreshes_;
        return;
    }
    if (!ended_) handlers_.start(refresh());
}

// A night resets the house and what was found in it, as below, and nothing
// else: the dagger, the shovel, the boat, the medallion, the bible, the ring,
// the treasure and the rest carry into a night begun after KRAJ, as they
// always have, and a saved game's reachability allows for them.
Task<> Game::newGame() {
    music();
    shownHere_.clear();
    shownAt_ = {};

    s_.wallBroken = 0;
    s_.slabMoved = 0;
    s_.vampire = Vampire::inCoffin;
    s_.wizardDead = 0;
    s_.monkAtRest = 0;

    s_.key.carried = false;
    s_.candlestick.carried = false;
    s_.painting.carried = false;
    s_.map.carried = false;
    s_.matches.carried = false;
    s_.rope.carried = false;
    s_.scroll.carried = false;
    s_.ghost.present = true;
    s_.tub.state = Tub::State::full;

    describeGrave(s_);

    s_.axe.carried = false;
    s_.gallows.state = Gallows::State::monkHangs;
    s_.drawerUnlocked = 0;

    describeTub(s_);

    putHero(s_, place::pier);

    co_await refresh();
}

void Game::music() {
    if (musicOff_)
        playSound(sound::silence, SoundMode::Once);
    else
        playSound(sound::gameMusic, SoundMode::Loop);
}

const std::array<Game::Move, 6> Game::kMoves = {{
    {Button::North, &Exits::north, {0, 1, 0}},
    {Button::South, &Exits::south, {0, -1, 0}},
    {Button::West, &Exits::west, {-1, 0, 0}},
    {Button::East, &Exits::east, {1, 0, 0}},
    {Button::Up, &Exits::up, {0, 0, 1}},
    {Button::Down, &Exits::down, {0, 0, -1}},
}};

constexpr std::array<Game::ButtonHandler, 12> Game::kHandlers = {{
    {Button::North, &Game::north},
    {Button::West, &Game::west},
    {Button::South, &Game::south},
    {Button::East, &Game::east},
    {Button::Up, &Game::up},
    {Button::Down, &Game::down},
    {Button::Examine, &Game::examine},
    {Button::Take, &Game::take},
    {Button::Use, &Game::use},
    {Button::Quit, &Game::leave},
    {Button::LookAround, &Game::refresh},
    {Button::Portrait, &Game::madFace},
}};

Pressed Game::press(Button button) {
    UntilRest untilRest(*this);
    // Held through a wait or dropped during a box, the press still asks to hear the room.
    if (button == Button::LookAround) repeatRoom_ = true;
    if (ended_) return Pressed::Dropped;
    if (handlers_.busy()) {
        // While the player reads a box the screen takes no click; a press
        // during a waited sound is carried out once the handler ends.
        if (!handlers_.waitingOnSound()) return Pressed::Dropped;
        handlers_.hold([this, button] { press(button); });
        tickOwed_ = clock_ == Clock::EachPress;
        return Pressed::Held;
    }
    // The refresh enables a move exactly when its way is open; the other
    // buttons and the portrait are never disabled.
    if (isMove(button) && !screen().isOpen(button)) return Pressed::Disabled;
    pressed_ = button;
    tickOwed_ = clock_ == Clock::EachPress;
    static_assert(inButtonOrder(kHandlers), "a row out of place would run another button's handler");
    handlers_.start((this->*kHandlers[static_cast<std::size_t>(button)].run)());
    return Pressed::Taken;
}

void Game::pick(int line) {
    UntilRest untilRest(*this);
    screen_.pick(line);
}

void Game::answer(unsigned box, std::string typed) {
    UntilRest untilRest(*this);
    handlers_.answer(box, std::move(typed));
}

void Game::soundEnded() {
    UntilRest untilRest(*this);
    handlers_.soundEnded();
}

Handlers::Wait Game::showMessage(std::string_view text) {
    shown(text);
    return handlers_.message(text);
}

Handlers::Wait Game::askFor(std::string_view prompt, Button action) { return handlers_.input(prompt, offered(action)); }

void Game::shown(std::string_view text) {
    if (where(s_) != shownAt_) {
        shownHere_.clear();
        shownAt_ = where(s_);
    }
    if (!text.empty() && std::find(shownHere_.begin(), shownHere_.end(), text) == shownHere_.end())
        shownHere_.emplace_back(text);
}

// The room as the refresh drew it, its picture in words, and the monsters
// shown in it by name.
void Game::roomShown() {
    const Screen& s = screen();
    shown(s.title);
    shown(s.description);
    shown(s.roomPictureText);
    for (const Monster monster : {Monster::ghost, Monster::wizard, Monster::vampire})
        if (s.monsters[static_cast<std::size_t>(monster)]) shown(text::tr(design::gameScreen.control(monster).caption));
}

// The backpack's lines stand in view wherever the hero is.
std::vector<std::string_view> Game::shownHere() const {
    std::vector<std::string_view> texts(screen().backpack.begin(), screen().backpack.end());
    if (where(s_) == shownAt_) texts.insert(texts.end(), shownHere_.begin(), shownHere_.end());
    return texts;
}

std::vector<std::string> Game::offered(Button action) const {
    if (action == Button::Examine) return ::offered(examineBook(), shownHere());
    if (action == Button::Take) return ::offered(takeBook(), shownHere());
    return {};
}

Task<> Game::waitForSound(const SoundFile& sound) {
    const bool plays = screen_.play(sound_, sound, SoundMode::Wait);
    const unsigned caption = screen().caption.id;
    if (plays) co_await handlers_.sound();
    // Its caption goes with it; at once, if it could not play.
    screen_.soundEnded(caption);
}

void Game::playSound(const SoundFile& sound, SoundMode mode) { screen_.play(sound_, sound, mode); }

void Game::rest() {
    if (pressed_) {
        if (const auto focus = focusAfter(*std::exchange(pressed_, std::nullopt))) screen_.setFocus(*focus);
    }
    screen_.setNews(news());
}

bool Game::takeOwedTick() { return !handlers_.busy() && !ended_ && std::exchange(tickOwed_, false); }

// A room is told once when it comes into view, and again on "Pogledaj
// okolo", its picture after its words; the composure when it changed (its
// first value is the game's start, which the bar itself says).
std::string Game::news() {
    const Screen& s = screen();
    std::string told;
    const std::string room = then(then(s.title, s.description), s.roomPictureText);
    if (!room.empty() && (s.room != spokenRoom_ || repeatRoom_)) told = room;
    spokenRoom_ = s.room;
    repeatRoom_ = false;
    const int composure = s.composureShown();
    if (spokenComposure_ < 0) spokenComposure_ = composure;
    if (composure != spokenComposure_) {
        // TRANSLATORS: %1 is the composure left, %2 its most.
        told = then(told, text::filled(text::tr("Prisebnost %1 od %2"),
                                       {std::to_string(composure), std::to_string(s.composureMaximum)}));
    }
    spokenComposure_ = composure;
    return told;
}

// The button pressed keeps the focus, so the same key goes on the same way;
// where that way has closed, the focus goes on to the next open move in the
// order Tab takes them, "Pogledaj okolo" if none, never by itself to "KRAJ".
std::optional<Button> Game::focusAfter(Button pressed) const {
    if (pressed == Button::Quit || pressed == Button::Portrait) return std::nullopt;
    if (!isMove(pressed) || screen().isOpen(pressed)) return pressed;
    std::vector<Button> cycle;
    for (std::string_view name : design::gameScreen.tabOrder)
        if (const auto button = design::gameScreen.control(name).what.button; button && isMove(*button))
            cycle.push_back(*button);
    const auto from = std::find(cycle.begin(), cycle.end(), pressed);
    for (std::size_t n = 1; n <= cycle.size(); ++n) {
        const Button next = cycle[(static_cast<std::size_t>(from - cycle.begin()) + n) % cycle.size()];
        if (screen().isOpen(next)) return next;
    }
    return Button::LookAround;
}

void Game::die() {
    ended_ = true;
    screen_.happened(Event::Death);
}
