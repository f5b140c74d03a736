#pragma once

#include "GameScreen.h"
#include "TitleScreen.h"
#include "game/Title.h"
#include "state/GameState.h"
#include "state/Random.h"
#include "state/Sound.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

// One run of the program: the one GameState, the sound, the random source,
// the title screen and, while a game is played, the game screen. The title
// screen's handlers live here because START and IZLAZ reach beyond it.
class App : public QObject, private title::Buttons::Front {
    Q_OBJECT
public:
    // The sound layer reads the title screen's music switch through the
    // function it is given.
    using SoundFactory = std::function<std::unique_ptr<Sound>(std::function<bool()> musicSwitchedOff)>;

    // Opens the title screen. Without arguments: the real sound layer and a
    // random source seeded once from the clock. The sound layer is made, and
    // load() run, once the title screen's first frame is painted (or
    // earlier, when START or IZLAZ comes first).
    explicit App(const SoundFactory& makeSound = {}, std::unique_ptr<RandomSource> random = {});
    ~App() override;

    void load();   // Form_Load
    void start();  // START
    void leave();  // IZLAZ

    TitleScreen& title() { return *title_; }
    GameScreen* gameScreen() const { return screen_; }
    GameState& state() { return state_; }
    bool ended() const { return ended_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void afterFirstFrame();
    void startSound();
    void backToTitle();

    // title::Buttons::Front
    void message(std::string_view text, std::function<void()> closed) override;
    void openGame() override;
    void endProgram() override;

    SoundFactory makeSound_;
    GameState state_;
    std::unique_ptr<RandomSource> random_;
    std::unique_ptr<TitleScreen> title_;
    std::unique_ptr<Sound> sound_;             // reads title_'s switch: declared after it, destroyed before it
    std::unique_ptr<title::Buttons> buttons_;  // made with the sound
    QPointer<GameScreen> screen_;
    bool ended_ = false;
};
