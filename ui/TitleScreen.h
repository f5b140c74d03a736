#pragma once

#include "game/Design.h"
#include "game/Title.h"
#include "state/PlayerOptions.h"

#include <QWidget>

#include <future>

class QCheckBox;
class QImage;
class QLabel;
class QPushButton;
class QSlider;
class QTimer;

// The title screen Form1: the photograph, the scrolling story, the invitation,
// the difficulty slider and the music switch, and our "Nastavi" and "Opcije".
// What START and IZLAZ do is the application's business; this window only
// reports the presses.
class TitleScreen : public QWidget {
    Q_OBJECT
    // The tests read where the story stands, in twips (tests/ui/ScreenProbe.h).
    friend struct ScreenProbe;

public:
    explicit TitleScreen(QWidget* parent = nullptr);

    int difficulty() const;         // Slider1, 0 to 10
    bool musicSwitchedOff() const;  // Check1 checked

    // The story's scroll, every 500 ms for the whole run, hidden or not.
    void scrollStory();
    void stopScrolling();
    // The player's options: with stillText the story stands, as it does
    // from the start when the desktop asks for no animation.
    void useOptions(const PlayerOptions& options);
    // "Nastavi", shown only while a saved game waits.
    void offerSavedGame(bool offered);

signals:
    void startClicked();     // Command1
    void exitClicked();      // Command2
    void continueClicked();  // Nastavi
    void optionsClicked();   // Opcije
    void closeRequested();   // through the window frame

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The design's control, or one of ours, made as what it is.
    void make(const design::Control& control, std::future<QImage>& photograph);
    void setMoving(bool moving);
    void standStill(bool still);
    void readBy(int pixels);

    QWidget* frame_;
    QLabel* story_;
    QPushButton* stop_;
    // The story rises through its frame; otherwise it stands, read at the
    // reader's pace (the keys and the wheel move it in its frame).
    bool moving_ = true;
    bool stillText_ = false;
    QSlider* difficulty_;
    QCheckBox* musicOff_;
    QPushButton* continue_;
    QTimer* scrolling_;
    title::StoryScroll storyScroll_;
};
