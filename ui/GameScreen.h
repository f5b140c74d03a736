#pragma once

#include "game/Game.h"
#include "state/View.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QWidget>

#include <memory>

class QListWidget;
class QProgressBar;
class QPushButton;
class QTimer;
class ScreenReader;

// A picture control that stretches its picture and reports clicks.
class PictureLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    // Reads the file anew, or its twin painted at twice the size where the
    // control shows it larger than its design size; a missing or unreadable
    // file leaves the control empty.
    void loadFile(const QString& path);
    // Device pixels to one design pixel of the picture as shown; a change
    // that calls for the other file of the pair reads the picture again.
    void setScale(qreal scale);
    // Whether anything listens to its clicks; screen readers are then offered a press.
    bool clickable() const;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString file_;
    qreal scale_ = 1;
};

// The game's sounds on their way to the sound layer: while the game waits on
// one, its screen shows the busy cursor, so a player sees why a press has not
// moved anything yet (the game carries it out when the wait ends).
class BusyWhileWaiting final : public Sound {
public:
    // `resumed` runs after the game has gone on from a wait.
    BusyWhileWaiting(Sound& sound, QWidget& screen, std::function<void()> resumed)
        : sound_(sound), screen_(screen), resumed_(std::move(resumed)) {}
    void play(std::string_view relPath, SoundMode mode, std::function<void()> ended = {}) override;
    bool musicSwitchedOff() const override { return sound_.musicSwitchedOff(); }

private:
    Sound& sound_;
    QWidget& screen_;
    std::function<void()> resumed_;
};

// The game screen "Strava i uzas" (igra): the window the whole game is played on.
class GameScreen : public QWidget, public View {
    Q_OBJECT
public:
    GameScreen(GameState& state, Sound& sound, RandomSource& random, QWidget* parent = nullptr);
    ~GameScreen() override;

    Game& game() { return *game_; }

    // "KRAJ": the window goes away, its timer first; the GameState stays.
    // Safe to call from the window's own handler: deletion waits for the
    // event loop.
    void unload();

    // The ambient timer's tick now, as Timer1 runs it when the game says one
    // is due: a screen reader hears what it changed.
    void tick() { run(&Game::tickNow); }

    // View
    void setTitle(std::string_view text) override;
    void setDescription(std::string_view text) override;
    void loadRoomPicture(std::string_view relPath) override;
    void loadPortrait(std::string_view relPath) override;
    void clearBackpack() override;
    void addBackpackLine(std::string_view word) override;
    void selectBackpackLine(int line) override;
    void setComposure(float value) override;
    void setComposureMaximum(int maximum) override;
    void enableButton(Button button, bool enabled) override;
    void showMonster(Monster monster, bool visible) override;
    void message(std::string_view text, std::function<void()> closed) override;
    void input(std::string_view prompt, std::function<void(std::string)> answered) override;
    void backToTitle() override;
    void endProgram() override;

signals:
    void titleRequested();
    void programEnded();  // the hero's death: whoever owns the run ends the program

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPushButton* makeButton(const char* name);
    // Places every control and sizes its face for the window's size: the
    // design as it stands at 950 by 768, scaled up or down otherwise.
    void layOut();
    void toggleFullScreen();  // F11
    // Timer1: tells the game the time and sleeps until it says.
    void giveTime();
    // Runs one of the game's handlers; when it is done, a screen reader hears what changed.
    void run(void (Game::*handler)());
    // After anything that may have ended the game's handler (a press, the
    // answer to a box, the end of a waited sound): a screen reader hears
    // what changed once it has ended.
    void tellIfEnded();

    BusyWhileWaiting sound_;
    std::unique_ptr<Game> game_;
    bool newGamePending_ = true;

    PictureLabel* roomPicture_;
    PictureLabel* portrait_;
    QLabel* title_;
    QLabel* description_;
    QListWidget* backpack_;
    QProgressBar* composureBar_;
    QTimer* ambientTimer_;
    QElapsedTimer clock_;
    QPushButton* moveButtons_[6];
    PictureLabel* monsters_[3];
    ScreenReader* reader_;
};
