#pragma once

#include "Dialogs.h"
#include "GameScreen.h"
#include "TitleScreen.h"
#include "game/Session.h"
#include "state/Random.h"
#include "state/SaveStore.h"
#include "state/Sound.h"
#include "state/View.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <string>

// One run of the program in windows: the session, the sound, the random
// source, the title screen and, while a game is played, the game screen.
// Whatever the session's screen description says is shown: which window is
// up, the box over it, the game screen's contents.
class App : public QObject, private View {
    Q_OBJECT
public:
    // The sound layer calls the function it is given when a waited sound has ended.
    using SoundFactory = std::function<std::unique_ptr<Sound>(std::function<void()> waitedSoundEnded)>;

    // Opens the title screen. Without arguments: the real sound layer, a
    // random source seeded once from the clock, the saved game's file and
    // the player's options' file (SaveFile). The sound layer is made, the
    // options read, load() run and the saved game looked for once the title
    // screen's first frame is painted (or earlier, when START, IZLAZ or
    // "Opcije" comes first).
    explicit App(const SoundFactory& makeSound = {}, std::unique_ptr<RandomSource> random = {},
                 std::unique_ptr<SaveStore> store = {}, std::unique_ptr<SaveStore> optionsStore = {});
    ~App() override;

    void load();          // Form_Load
    void start();         // START
    void leave();         // IZLAZ
    void continueGame();  // Nastavi
    void openOptions();   // Opcije, on the title

    TitleScreen& title() { return *title_; }
    GameScreen* gameScreen() const { return screen_; }
    // Made with the sound, once the title has painted or a button was pressed.
    Session* session() { return session_.get(); }
    bool ended() const { return ended_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void changed() override;
    void tellNotice(const Screen& s);
    void afterFirstFrame();
    void startSound();
    void endProgram(const std::string& notice);

    SoundFactory makeSound_;
    std::unique_ptr<RandomSource> random_;
    std::unique_ptr<SaveStore> store_;
    std::unique_ptr<SaveStore> optionsStore_;
    std::unique_ptr<TitleScreen> title_;
    std::unique_ptr<Sound> sound_;
    std::unique_ptr<Session> session_;  // made with the sound
    BoxOpener titleBoxes_;
    unsigned noticeShown_ = 0;  // the number of the session's notice last shown
    QPointer<GameScreen> screen_;
    bool ended_ = false;
};
