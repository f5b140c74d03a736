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
class QScrollArea;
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
    // the backpack, the bar, the open moves, the monsters, the caption of the
    // sound playing, the box over the window; what a screen reader hears; at
    // rest, where focus goes.
    void draw();

    // The sound playing has ended, or been cut short: its caption goes.
    void soundEnded();

    // The game went: the window goes, its timer first. Safe to call from the
    // window's own handler: deletion waits for the event loop.
    void unload();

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
    // At a text size above the design's, the room's words, the backpack and
    // the caption in larger faces, the room's words scrolled in the box the
    // title and the description share; at the design's, as designed.
    void sizeTexts();
    void toggleFullScreen();  // F11
    // Timer1: tells the game the time and sleeps until it says.
    void giveTime();
    void drawMoves(const Screen& s);
    void drawCaption(const Screen::Caption& caption);
    // The caption as wide as its words, centred at the foot of its box.
    void fitCaption();

    Session& session_;
    BoxOpener boxes_;
    Announcer* announcer_;
    BackpackList* backpack_ = nullptr;
    PictureLabel* roomPicture_ = nullptr;
    PictureLabel* portrait_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* description_ = nullptr;
    QScrollArea* words_ = nullptr;  // the room's words at a larger size
    int textSize_ = 100;            // per cent of the design's
    QProgressBar* composureBar_ = nullptr;
    QLabel* caption_ = nullptr;
    QTimer* captionTimer_ = nullptr;              // the music's caption gives way
    QRect captionBox_;                            // its design box, laid out
    unsigned captionShown_ = 0;                   // the caption's number, as drawn
    bool captionOver_ = false;                    // its sound ended, or its time is up
    std::array<QAbstractButton*, 12> buttons_{};  // in Button order
    std::array<PictureLabel*, 3> monsters_{};     // in Monster order
    QTimer* ambientTimer_;
    QElapsedTimer clock_;
};
