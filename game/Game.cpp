#include "Game.h"
#include "world/Places.h"

#include <utility>

namespace {

constexpr std::string_view kGraveText = text::mark(
    "Stara hladna grobnica.Neko vrlo bogat bese ovde pokopan."
    "Grobnica je isuvishe velika za obichnog smrtnika.");

}  // namespace

Game::Game(GameState& state, View& view, Sound& sound, RandomSource& random)
    : s_(state), view_(view), sound_(sound), random_(random), self_(std::make_shared<Game*>(this)) {}

// A suspended handler goes with the game: its frame is destroyed, and the
// front end's answer, should it still come, reaches nothing.
Game::~Game() { running_.reset(); }

void Game::beginNewGame() { exclusive(newGame()); }

void Game::runNewGame() { exclusive(newGame()); }

void Game::runRefresh() {
    if (refreshing_) {
        ++nestedRefreshes_;
        return;
    }
    exclusive(refresh());
}

Task<> Game::newGame() {
    music();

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

    s_.grave.description = kGraveText;

    s_.axe.carried = false;
    s_.gallows.state = Gallows::State::monkHangs;
    s_.drawerUnlocked = 0;

    describeTub(s_);

    putHero(s_, place::pier);

    co_await refresh();
}

void Game::music() {
    if (sound_.musicSwitchedOff())
        playSound("/nista.wav", SoundMode::Once);
    else
        playSound("/pozadina.wav", SoundMode::Loop);
}

void Game::exclusive(Task<> handler) {
    if (busy_ || ended_) return;
    busy_ = true;
    running_ = std::move(handler);
    running_.start();
    if (running_.done()) handlerEnded();
}

void Game::press(Handler self, Task<> (Game::*body)()) {
    if (ended_) return;
    if (busy_) {
        if (waiting_ == Waiting::Sound) held_ = self;
        return;
    }
    exclusive((this->*body)());
}

void Game::handlerEnded() {
    running_.reset();
    busy_ = false;
    runHeldPress();
}

Game::Wait Game::showMessage(std::string_view text) {
    return Wait(*this, Waiting::Box, [this, text = std::string(text)](unsigned wait) {
        view_.message(text, [self = std::weak_ptr<Game*>(self_), wait] {
            if (const auto game = self.lock()) (*game)->resume(wait, {});
        });
    });
}

Game::Wait Game::askFor(std::string_view prompt) {
    return Wait(*this, Waiting::Box, [this, prompt = std::string(prompt)](unsigned wait) {
        view_.input(prompt, [self = std::weak_ptr<Game*>(self_), wait](std::string answer) {
            if (const auto game = self.lock()) (*game)->resume(wait, std::move(answer));
        });
    });
}

Game::Wait Game::waitForSound(std::string_view relPath) {
    return Wait(*this, Waiting::Sound, [this, path = std::string(relPath)](unsigned wait) {
        view_.waitingOnSound(true);
        sound_.play(path, SoundMode::Wait, [self = std::weak_ptr<Game*>(self_), wait] {
            if (const auto game = self.lock()) (*game)->resume(wait, {});
        });
    });
}

void Game::playSound(std::string_view relPath, SoundMode mode) { sound_.play(relPath, mode); }

bool Game::Wait::await_suspend(coro::coroutine_handle<> handler) {
    Game& g = game_;
    g.waiting_ = kind_;
    g.answered_ = false;
    const unsigned wait = ++g.wait_;
    open_(wait);
    if (g.answered_) return false;  // answered before it was shown: no need to suspend
    g.suspended_ = handler;
    return true;
}

void Game::resume(unsigned wait, std::string answer) {
    // A late or repeated answer, or one to a wait already over.
    if (wait != wait_ || waiting_ == Waiting::Nothing) return;
    waiting_ = Waiting::Nothing;
    view_.boxClosed();
    view_.waitingOnSound(false);
    answer_ = std::move(answer);
    answered_ = true;
    if (!suspended_) return;  // still opening: await_suspend goes on by itself
    std::exchange(suspended_, {}).resume();
    if (busy_ && running_.done()) handlerEnded();
}

void Game::runHeldPress() {
    // Carried out as an ordinary press: its button may have been disabled by
    // what the wait led to, and a disabled button takes no press.
    const Handler held = std::exchange(held_, nullptr);
    if (held && !ended_ && enabledNow(held)) (this->*held)();
}

const std::array<Game::Move, 6> Game::kMoves = {{
    {MoveButton::North, &Exits::north, &Game::pressNorth, {0, 1, 0}},
    {MoveButton::South, &Exits::south, &Game::pressSouth, {0, -1, 0}},
    {MoveButton::West, &Exits::west, &Game::pressWest, {-1, 0, 0}},
    {MoveButton::East, &Exits::east, &Game::pressEast, {1, 0, 0}},
    {MoveButton::Up, &Exits::up, &Game::pressUp, {0, 0, 1}},
    {MoveButton::Down, &Exits::down, &Game::pressDown, {0, 0, -1}},
}};

bool Game::enabledNow(Handler handler) const {
    // The refresh enables a movement button exactly when its exit is open.
    for (const Move& move : kMoves)
        if (move.press == handler) return s_.*move.exit == 1;
    return true;  // the action buttons and the portrait are never disabled
}

void Game::endProgram() {
    ended_ = true;
    view_.endProgram();
}
