#include "Session.h"

#include "Title.h"
#include "text/Text.h"

#include <algorithm>
#include <utility>

namespace {

// A told text with its reason in place of %1.
std::string toldWith(std::string_view told, std::string_view why) {
    std::string out(told);
    out.replace(out.find("%1"), 2, why);
    return out;
}

}  // namespace

Session::Session(View& view, Sound& sound, RandomSource& random, SaveStore& store)
    : screen_(view), sound_(sound), random_(random), store_(store), title_(screen_, {}) {}

// The game's handlers go before the screen they wait on.
Session::~Session() { game_.reset(); }

void Session::load() {
    ScreenKeeper::Telling telling(screen_);
    state_.composure = 5;
    screen_.play(sound_, sound::titleMusic, SoundMode::Loop);
}

void Session::lookForSavedGame() {
    ScreenKeeper::Telling telling(screen_);
    const std::optional<std::string> bytes = store_.read();
    if (!bytes) return;
    auto read = readSave(*bytes);
    if (auto* game = std::get_if<SavedGame>(&read)) {
        offer(std::move(*game));
        written_ = *bytes;
        return;
    }
    // Refused whole: kept aside for the player, never deleted, and a new game offered.
    store_.keepAside();
    screen_.setNotice(toldWith(text::tr("Sachuvana igra ne mozhe da se prochita: %1. Ostavljena je sa strane; "
                                        "mozhesh da pochnesh novu igru."),
                               toldReason(std::get<SaveRefusal>(read))));
}

bool Session::bringIn(std::string_view bytes) {
    ScreenKeeper::Telling telling(screen_);
    if (screen().window != Screen::Window::Title || title_.busy()) return false;
    auto read = readSave(bytes);
    if (const auto* why = std::get_if<SaveRefusal>(&read)) {
        // TRANSLATORS: a file the player chose to bring in is no saved game; %1 says why, as for a kept one.
        const std::string_view told = text::tr("Fajl ne mozhe da se uveze: %1. Nishta nije promenjeno.");
        screen_.setNotice(toldWith(told, toldReason(*why)));
        return false;
    }
    // Offered even where the store takes nothing: it can still be played, unsaved.
    offer(std::move(std::get<SavedGame>(read)));
    const StoreTrouble trouble = store_.write(bytes);
    if (trouble == StoreTrouble::None)
        written_ = bytes;
    else
        tellStoreTrouble(trouble);
    return true;
}

void Session::continueGame() {
    ScreenKeeper::Telling telling(screen_);
    if (screen().window != Screen::Window::Title || title_.busy() || !saved_) return;
    if (!random_.standAt(saved_->random)) return;
    makeGame();
    underWay_ = true;
    game_->resume(*saved_);
    settle();
}

void Session::saveNow() {
    ScreenKeeper::Telling telling(screen_);
    saveAtRest();
}

void Session::saveAtRest() {
    if (game_ && underWay_ && !game_->handlers().busy() && !game_->ended()) save();
}

void Session::start(int difficulty) {
    ScreenKeeper::Telling telling(screen_);
    if (screen().window == Screen::Window::Title) title_.start(startBoxes(difficulty));
}

Task<> Session::startBoxes(int difficulty) {
    for (const std::string_view message : title::kStartMessages) co_await title_.message(text::tr(message));
    openGame(difficulty);
}

void Session::leave() {
    ScreenKeeper::Telling telling(screen_);
    if (screen().window != Screen::Window::Title || title_.busy()) return;
    screen_.play(sound_, sound::silence, SoundMode::Once);
    screen_.setWindow(Screen::Window::Closed);
}

void Session::openGame(int difficulty) {
    ScreenKeeper::Telling telling(screen_);
    if (screen().window == Screen::Window::Closed) return;
    makeGame();
    underWay_ = false;
    // A slider cannot leave its range; a typed number is held to it here too.
    const int composure = 20 - std::clamp(difficulty, title::kEasiest, title::kHardest);
    screen_.setComposureMaximum(composure);
    state_.composure = composure;
    game_->begin();
    settle();
}

void Session::makeGame() {
    game_.reset();
    screen_.newGameScreen();
    game_ = std::make_unique<Game>(state_, screen_, sound_, random_);
    game_->setClock(clock_);
    screen_.setWindow(Screen::Window::Game);
}

Pressed Session::press(Button button) {
    ScreenKeeper::Telling telling(screen_);
    if (!game_) return Pressed::Dropped;
    const Pressed pressed = game_->press(button);
    // KRAJ alone does not put a game under way: a saved game outlives a new
    // game left at once.
    if ((pressed == Pressed::Taken || pressed == Pressed::Held) && button != Button::Quit) underWay_ = true;
    settle();
    return pressed;
}

Pressed Session::breakOff() {
    ScreenKeeper::Telling telling(screen_);
    if (!game_) return Pressed::Dropped;
    saveAtRest();  // a line picked since the last press goes with it
    const Pressed pressed = game_->press(Button::Quit);
    if (pressed == Pressed::Taken || pressed == Pressed::Held) breakingOff_ = true;
    settle();
    return pressed;
}

void Session::pick(int line) {
    ScreenKeeper::Telling telling(screen_);
    if (game_) game_->pick(line);
}

int Session::timeIs(long long nowMs) {
    ScreenKeeper::Telling telling(screen_);
    if (!game_) return Game::kTickMs;
    const int next = game_->timeIs(nowMs);
    settle();
    return next;
}

void Session::setClock(Clock clock) {
    clock_ = clock;
    if (game_) game_->setClock(clock);
}

void Session::answer(unsigned box, std::string typed) {
    ScreenKeeper::Telling telling(screen_);
    if (game_)
        game_->answer(box, std::move(typed));
    else
        title_.answer(box, std::move(typed));
    settle();
}

void Session::soundEnded() {
    ScreenKeeper::Telling telling(screen_);
    if (game_) game_->soundEnded();
    settle();
}

void Session::settle() {
    if (!game_ || game_->handlers().busy()) return;
    if (game_->takeOwedTick()) screen_.afterTelling([this] { owedTick(); });
    if (game_->ended()) {
        // The vampire's kill: the program ends with the hero, and his night.
        forgetSavedGame();
        screen_.setWindow(Screen::Window::Closed);
    } else if (game_->quit()) {
        // KRAJ: the game screen goes, the GameState stays for the next game.
        if (std::exchange(breakingOff_, false))
            offerWritten();
        else if (underWay_)
            forgetSavedGame();
        game_.reset();
        screen_.setWindow(Screen::Window::Title);
    } else if (underWay_) {
        save();
    }
}

void Session::save() {
    // A random source that cannot say where it stands (a test's script)
    // could never continue: such a game is not kept.
    const std::string where = random_.where();
    if (where.empty()) return;
    std::string bytes = writeSave(game_->saved(where));
    if (bytes == written_) return;
    const StoreTrouble trouble = store_.write(bytes);
    if (trouble == StoreTrouble::None) {
        written_ = std::move(bytes);
        saved_.reset();
        screen_.setSavedGame(false);
        return;
    }
    tellStoreTrouble(trouble);
}

void Session::tellStoreTrouble(StoreTrouble trouble) {
    // Said once; the game plays on unsaved.
    if (std::exchange(toldStoreTrouble_, true)) return;
    const std::string_view why =
        trouble == StoreTrouble::NoFolder      ? text::mark("folder za chuvanje ne mozhe da se napravi")
        : trouble == StoreTrouble::NotWritable ? text::mark("u folder za chuvanje ne mozhe da se pishe")
        : trouble == StoreTrouble::Full        ? text::mark("nema mesta za chuvanje")
                                               : text::mark("pisanje nije uspelo");
    screen_.setNotice(
        toldWith(text::tr("Igra ne mozhe da se sachuva: %1. Igra ide dalje bez chuvanja."), text::tr(why)));
}

// The game last kept, offered on the title as if just read from the store.
void Session::offerWritten() {
    if (written_.empty()) return;
    auto read = readSave(written_);
    if (auto* game = std::get_if<SavedGame>(&read)) offer(std::move(*game));
}

void Session::offer(SavedGame game) {
    saved_ = std::move(game);
    screen_.setSavedGame(true);
}

void Session::forgetSavedGame() {
    store_.remove();
    saved_.reset();
    written_.clear();
    screen_.setSavedGame(false);
}

void Session::owedTick() {
    ScreenKeeper::Telling telling(screen_);
    if (!game_) return;
    game_->tick();
    settle();
}
