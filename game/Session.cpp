#include "Session.h"

#include "Title.h"
#include "text/Text.h"

#include <algorithm>
#include <utility>

Session::Session(View& view, Sound& sound, RandomSource& random)
    : screen_(view), sound_(sound), random_(random), title_(screen_, {}) {}

// The game's handlers go before the screen they wait on.
Session::~Session() { game_.reset(); }

void Session::load() {
    ScreenKeeper::Telling telling(screen_);
    state_.composure = 5;
    sound_.play("/klavir.wav", SoundMode::Loop);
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
    sound_.play("/nista.wav", SoundMode::Once);
    screen_.setWindow(Screen::Window::Closed);
}

void Session::openGame(int difficulty) {
    ScreenKeeper::Telling telling(screen_);
    if (screen().window == Screen::Window::Closed) return;
    game_.reset();
    screen_.newGameScreen();
    game_ = std::make_unique<Game>(state_, screen_, sound_, random_);
    game_->setClock(clock_);
    // A slider cannot leave its range; a typed number is held to it here too.
    const int composure = 20 - std::clamp(difficulty, title::kEasiest, title::kHardest);
    screen_.setComposureMaximum(composure);
    state_.composure = composure;
    screen_.setWindow(Screen::Window::Game);
    game_->begin();
    settle();
}

Pressed Session::press(Button button) {
    ScreenKeeper::Telling telling(screen_);
    if (!game_) return Pressed::Dropped;
    const Pressed pressed = game_->press(button);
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
        // The vampire's kill: the program ends with the hero.
        screen_.setWindow(Screen::Window::Closed);
    } else if (game_->quit()) {
        // KRAJ: the game screen goes, the GameState stays for the next game.
        game_.reset();
        screen_.setWindow(Screen::Window::Title);
    }
}

void Session::owedTick() {
    ScreenKeeper::Telling telling(screen_);
    if (!game_) return;
    game_->tick();
    settle();
}
