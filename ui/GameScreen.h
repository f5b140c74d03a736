#pragma once

#include "Dialogs.h"
#include "game/Design.h"
#include "game/Session.h"

#include <QElapsedTimer>
#include <QWidget>

#include <array>

class Announcer;
class BackpackList;
class PictureLabel;
class QAbstractButton;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

// The game screen "Strava i uzas" (igra): the window the whole game is played
// on. It draws the session's screen description, forwards the player's
// presses and gives the game the time; its controls are made and laid out
// from the design table.
class GameScreen : public QWidget {
    Q_OBJECT
public:
    explicit GameScreen(Session& session, QWidget* parent = nullptr);
    ~GameScreen() override;

    Session& session() { return session_; }

    // Shows what the screen description says now: the room, the portrait,
    // the backpack, the bar, the open moves, the monsters, the box over the
    // window; at rest, where focus goes and what a screen reader hears.
    void draw();

    // The game went: the window goes, its timer first. Safe to call from the
    // window's own handler: deletion waits for the event loop.
    void unload();

    // What a screen reader was told last, for tests that listen.
    Announcer& announcer() { return *announcer_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The design's control, made as what it is.
    QWidget* make(const design::Control& control);
    QWidget* makeButton(const design::Control& control);
    // A button as the design draws its buttons, in the control's face.
    QPushButton* designButton(const design::Control& control);
    QWidget* makePicture(const design::Control& control);
    void layOut();
    void toggleFullScreen();  // F11
    // Timer1: tells the game the time and sleeps until it says.
    void giveTime();
    void drawMoves(const Screen& s);

    Session& session_;
    BoxOpener boxes_;
    Announcer* announcer_;
    BackpackList* backpack_ = nullptr;
    PictureLabel* roomPicture_ = nullptr;
    PictureLabel* portrait_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* description_ = nullptr;
    QProgressBar* composureBar_ = nullptr;
    std::array<QAbstractButton*, 12> buttons_{};  // in Button order
    std::array<PictureLabel*, 3> monsters_{};     // in Monster order
    QTimer* ambientTimer_;
    QElapsedTimer clock_;
};
