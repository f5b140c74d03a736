/*
 * Every call a front end makes is wrapped in a ScreenKeeper::ChangeRound, so the front end is told
 * once, after the outermost call returns; calls that nest, such as useOptions inside setOptions,
 * join the same round. Game calls forward to the Game, title boxes go to the title Handlers, and
 * saves go to the SaveKeeper. After each game call, settle decides whether the program closes, the
 * title returns, the rest is saved, or an owed tick is queued through afterRound. makeGame is the
 * only place a Game is created, and it always destroys the previous one first.
 */
#include "Session.h"

#include "Title.h"
#include "state/PlayerOptions.h"
#include "text/Text.h"

#include <algorithm>
#include <utility>

// screen_ is declared before saves_ and title_, so the keeper they are handed is already
// constructed.
Session::Session(View& view, Sound& sound, RandomSource& random, SaveStore& store)
    : screen_(view), sound_(sound), random_(random), saves_(store, random, screen_), title_(screen_) {}

// The game's handlers go before the screen they wait on.
Session::~Session() { game_.reset(); }

void Session::load() {
    ScreenKeeper::ChangeRound round(screen_);
    // This composure holds before any game; openGame replaces it with the difficulty's value.
    state_.composure = 5;
    screen_.play(sound_, sound::titleMusic, SoundMode::Loop);
}

void Session::keepOptionsIn(SaveStore& store) {
    ScreenKeeper::ChangeRound round(screen_);
    optionsStore_ = &store;
    const std::optional<std::string> bytes = store.read();
    // With no stored options, the defaults stay and nothing is told.
    if (!bytes) return;
    if (const std::optional<PlayerOptions> read = readOptions(*bytes)) return useOptions(*read);
    // A store that holds unreadable bytes has them set aside, and the player is told once.
    store.keepAside();
    screen_.setNotice(std::string(
        text::tr("Opcije ne mogu da se prochitaju. Ostavljene su sa strane; vazhe opcije kakve su bile na pochetku.")));
}

void Session::setOptions(const PlayerOptions& options) {
    ScreenKeeper::ChangeRound round(screen_);
    // Unchanged options are neither applied again nor written.
    if (options == screen().options) return;
    useOptions(options);
    // Without a store (keepOptionsIn never called), options are only applied. A notice is given
    // only when a write fails.
    if (!optionsStore_ || optionsStore_->write(writeOptions(options)) == StoreTrouble::None) return;
    // std::exchange lets the failure notice through only once per Session.
    if (!std::exchange(toldOptionsTrouble_, true))
        screen_.setNotice(std::string(text::tr("Opcije ne mogu da se sachuvaju; vazhe dok igra traje.")));
}

void Session::useOptions(const PlayerOptions& options) {
    ScreenKeeper::ChangeRound round(screen_);
    screen_.setOptions(options);
    sound_.setVolumes(options.musicVolume, options.effectsVolume);
}

void Session::lookForSavedGame() {
    ScreenKeeper::ChangeRound round(screen_);
    saves_.lookFor();
}

bool Session::bringIn(std::string_view bytes) {
    ScreenKeeper::ChangeRound round(screen_);
    // A game is refused away from the title or while START's boxes are open.
    if (screen().window != Screen::Window::Title || title_.busy()) return false;
    return saves_.bringIn(bytes);
}

void Session::continueGame(bool musicOff) {
    ScreenKeeper::ChangeRound round(screen_);
    const SavedGame* saved = saves_.offered();
    if (screen().window != Screen::Window::Title || title_.busy() || !saved) return;
    // When random_.standAt refuses the saved random field, nothing is made and the title stays.
    if (!random_.standAt(saved->random)) return;
    makeGame();
    // A continued game is under way from the start, so its rests are saved and its KRAJ forgets
    // the save.
    underWay_ = true;
    game_->resume(*saved, musicOff);
    settle();
}

std::vector<std::string> Session::offered(Button action) const {
    // The list is empty without a game or off the game screen.
    return game_ && screen().window == Screen::Window::Game ? game_->offered(action) : std::vector<std::string>{};
}

void Session::saveNow() {
    ScreenKeeper::ChangeRound round(screen_);
    keepAtRest(SaveKeeper::Rest::Going);
}

void Session::end() {
    ScreenKeeper::ChangeRound round(screen_);
    keepAtRest(SaveKeeper::Rest::Going);
    // keepAtRest runs first so its write is among those finish waits for.
    saves_.finish();
}

void Session::keepAtRest(SaveKeeper::Rest rest) {
    // Nothing is written mid-wait (handlers busy), after the hero's death, or for a new game
    // before its first press.
    if (game_ && underWay_ && !game_->handlers().busy() && !game_->ended()) saves_.keep(*game_, rest);
}

// The program's own ends, IZLAZ and the hero's death: nothing more is
// written, and what the store met on the way is told before the end.
void Session::close() {
    saves_.finish();
    screen_.setWindow(Screen::Window::Closed);
}

void Session::start(int difficulty, bool musicOff) {
    ScreenKeeper::ChangeRound round(screen_);
    // title_.start runs the coroutine; presses elsewhere are dropped.
    if (screen().window == Screen::Window::Title) title_.start(startBoxes(difficulty, musicOff));
}

Task<> Session::startBoxes(int difficulty, bool musicOff) {
    // Each box must be answered before the next opens; openGame runs only after both.
    for (const std::string_view message : title::kStartMessages) co_await title_.message(text::tr(message));
    openGame(difficulty, musicOff);
}

void Session::leave() {
    ScreenKeeper::ChangeRound round(screen_);
    if (screen().window != Screen::Window::Title || title_.busy()) return;
    // The silence plays once, replacing the looping title music before the window closes.
    screen_.play(sound_, sound::silence, SoundMode::Once);
    close();
}

void Session::openGame(int difficulty, bool musicOff) {
    ScreenKeeper::ChangeRound round(screen_);
    // If the program closed while the boxes were open, no game is made.
    if (screen().window == Screen::Window::Closed) return;
    makeGame();
    // The earlier save survives until this game's own press sets underWay_.
    underWay_ = false;
    // A slider cannot leave its range; a typed number is held to it here too.
    const int composure = title::composureAt(difficulty);
    // Worked example: difficulty 3 gives composure and maximum 17; 15 is held to 10; -2 is held to
    // 20.
    screen_.setComposureMaximum(composure);
    state_.composure = composure;
    game_->begin(musicOff);
    settle();
}

void Session::makeGame() {
    // The old game and its handlers go before the screen is reset, so two Games never share
    // state_.
    game_.reset();
    hinted_ = false;
    screen_.newGameScreen();
    game_ = std::make_unique<Game>(state_, screen_, sound_, random_);
    game_->setClock(clock_);
    screen_.setWindow(Screen::Window::Game);
}

Pressed Session::press(Button button) {
    ScreenKeeper::ChangeRound round(screen_);
    if (!game_) return Pressed::Dropped;
    const Pressed pressed = game_->press(button);
    // KRAJ alone does not put a game under way: a saved game outlives a new
    // game left at once.
    if ((pressed == Pressed::Taken || pressed == Pressed::Held) && button != Button::Quit) underWay_ = true;
    settle();
    return pressed;
}

Pressed Session::breakOff() {
    ScreenKeeper::ChangeRound round(screen_);
    if (!game_) return Pressed::Dropped;
    // The keep is skipped when handlers are busy; it runs before KRAJ is pressed, while the game
    // is still at rest.
    keepAtRest(SaveKeeper::Rest::Going);  // the draws since the last rest go with it
    const Pressed pressed = game_->press(Button::Quit);
    // Only an accepted KRAJ marks the break-off, so settle offers the written save instead of
    // forgetting it.
    if (pressed == Pressed::Taken || pressed == Pressed::Held) breakingOff_ = true;
    settle();
    return pressed;
}

void Session::pick(int line) {
    ScreenKeeper::ChangeRound round(screen_);
    if (!game_) return;
    game_->pick(line);
    settle();
}

std::optional<hints::Asked> Session::hint(const hints::StepWords& say) {
    ScreenKeeper::ChangeRound round(screen_);
    if (!game_) return std::nullopt;
    auto asked = game_->hint(say);
    // The flag stays set until the next settle consumes it.
    hinted_ = hinted_ || asked.has_value();
    settle();
    return asked;
}

std::optional<int> Session::timeIs(long long nowMs) {
    // Not even a settle: the presses' tick comes at their rest, not at a time told.
    if (clock_ == Clock::EachPress) return std::nullopt;
    ScreenKeeper::ChangeRound round(screen_);
    // Without a game, the front end is asked back after one tick interval.
    if (!game_) return Game::kTickMs;
    const std::optional<int> next = game_->timeIs(nowMs);
    settle();
    return next;
}

void Session::setClock(Clock clock) {
    // The stored clock also reaches every later game through makeGame.
    clock_ = clock;
    if (game_) game_->setClock(clock);
}

void Session::answer(unsigned box, std::string typed) {
    ScreenKeeper::ChangeRound round(screen_);
    // An open box belongs to the game if one exists, else to the title's START boxes.
    if (game_)
        game_->answer(box, std::move(typed));
    else
        title_.answer(box, std::move(typed));
    settle();
}

void Session::soundEnded() {
    ScreenKeeper::ChangeRound round(screen_);
    if (game_) game_->soundEnded();
    settle();
}

void Session::settle() {
    // While a box or wait is still open, nothing is decided; a later call's settle will.
    if (!game_ || game_->handlers().busy()) return;
    // A hint read is no rest a player would miss: it changed nothing.
    const bool hinted = std::exchange(hinted_, false);
    const bool tickOwed = game_->takeOwedTick();
    // The owed tick runs as its own call after the front end is told. Its settle keeps the rest,
    // so no save happens now.
    if (tickOwed) screen_.afterRound([this] { owedTick(); });
    // When the game ends, the save is forgotten and the program closes with the hero.
    if (game_->ended()) {
        // The vampire's kill: the program ends with the hero, and his night.
        saves_.forget();
        close();
    } else if (game_->quit()) {
        // KRAJ: the game screen goes, the GameState stays for the next game.
        if (std::exchange(breakingOff_, false))
            saves_.offerWritten();
        else if (underWay_)
            saves_.forget();
        // Only the game goes; state_ is kept for the next one.
        game_.reset();
        screen_.setWindow(Screen::Window::Title);
    } else if (underWay_ && !tickOwed && !hinted) {
        keepAtRest(SaveKeeper::Rest::Played);
    }
}

void Session::owedTick() {
    ScreenKeeper::ChangeRound round(screen_);
    if (!game_) return;
    // The tick and its settle form one round. With no further tick owed, that settle keeps the
    // rest.
    game_->tick();
    settle();
}
