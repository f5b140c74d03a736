#pragma once

#include "state/Screen.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

class QAbstractItemView;
class QAccessibleInterface;
class QWidget;

// Tells the player's screen reader what a sighted player reads off the game
// screen: the room when it is one he was not seeing, the composure when it
// changes. Labels that change while they have no focus are not read aloud, so
// the news goes out as a status-bar notice that is never drawn.
//
// The game screen reports what it shows as it shows it, and says when the
// handler that showed it has ended; the news is spoken then, once the window
// is active again, so that neither a box nor the window's own activation cuts
// it short. Without an active screen reader nothing here speaks or selects.
class Announcer : public QObject {
    Q_OBJECT
public:
    explicit Announcer(QWidget* window);
    ~Announcer() override;

    // Whether a screen reader listens. Platforms without an accessibility
    // bridge (offscreen) never say so; their tests pretend.
    static bool active();
    static void pretendActive(bool active);

    // What the game's description shows as a handler ends: a room that came
    // into view (a new picture is a new version of the room) and a change of
    // composure are the news.
    void shown(const Screen& screen);
    // "Pogledaj okolo": the room is spoken at the end of this handler, changed or not.
    void lookAround();

    // The handler that showed things has ended.
    void handlerEnded();

    // A list taking focus starts on its first line without selecting it,
    // and a screen reader tells only the list. While one listens, that line
    // is selected and told, so the line heard is the line used.
    void tellLineOnFocus(QAbstractItemView* list);

    // A refresh is about to remake the lines of `list`. The screen reader
    // loses track of a line that is remade, even one it was about to tell
    // after an arrow key, and the list its place. So while a screen reader
    // is active and the player is in the list, his line is his again when
    // the handler ends, or the first line if his is gone, and it is told.
    void remakingLines(QAbstractItemView* list);

signals:
    // The news just given to the screen reader.
    void told(const QString& news);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void findKeptLine();
    void speakWhenActive();
    void speak();

    QWidget* window_;
    QString title_;
    QString description_;
    unsigned room_ = 0;        // the description's mark of the room in view
    unsigned spokenRoom_ = 0;  // ... as last told
    bool repeatRoom_ = false;
    int composure_ = -1;  // shown; -1 before the first value
    int spokenComposure_ = -1;
    int composureMaximum_ = 0;
    bool waitingForActivation_ = false;
    QString lastNotice_;
    std::vector<QAbstractItemView*> lists_;
    QPointer<QAbstractItemView> keptLines_;
    QString keptLine_;

    QObject* statusBar_;
    QObject* notice_;
    QAccessibleInterface* noticeFace_ = nullptr;
};
