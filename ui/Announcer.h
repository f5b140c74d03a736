#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

class QAbstractItemView;
class QAccessibleInterface;
class QWidget;

// Tells the player's screen reader what a sighted player reads off the game
// screen: the news the game gives once it is at rest (the room that came into
// view, the composure that changed), and what its pictures and sounds said
// meanwhile (the scare, a sound's caption). Labels that change while they have no
// focus are not read aloud, so the news goes out as a status-bar notice that
// is never drawn. It is spoken once the window is active again, so that
// neither a box nor the window's own activation cuts it short. Without an
// active screen reader nothing here speaks or selects.
class Announcer : public QObject {
    Q_OBJECT
    friend struct ScreenProbe;

public:
    explicit Announcer(QWidget* window);
    ~Announcer() override;

    // Whether a screen reader listens. Platforms without an accessibility
    // bridge (offscreen) never say so; their tests pretend (tests/ui/ScreenProbe.h).
    static bool active();

    // The game is at rest: its news, if any, is told.
    void rested(const QString& news);
    // Words for what the screen showed or sounded just now (game/Told.h).
    // While a box is open they wait for the window to be active again: the
    // box would cut them short.
    void tell(const QString& words, bool boxOpen = false);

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
    static inline bool pretending_ = false;

    void findKeptLine();
    void speak();

    QWidget* window_;
    QString news_;  // to be told once the window is active
    bool waitingForActivation_ = false;
    QString lastNotice_;
    std::vector<QAbstractItemView*> lists_;
    QPointer<QAbstractItemView> keptLines_;
    QString keptLine_;

    QObject* statusBar_;
    QObject* notice_;
    QAccessibleInterface* noticeFace_ = nullptr;
};
