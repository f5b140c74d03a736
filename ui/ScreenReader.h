#pragma once

#include "Announcer.h"
#include "FocusKeeper.h"

#include <QObject>
#include <QString>

#include <vector>

class QAbstractButton;
class QAbstractItemView;
class QWidget;

// What the game screen tells its Announcer and its FocusKeeper, through one
// door: the screen reports what it shows and when its handler has ended, and
// each of the two takes what concerns it.
class ScreenReader : public QObject {
    Q_OBJECT
public:
    explicit ScreenReader(QWidget* window);

    static bool active() { return Announcer::active(); }
    static void pretendActive(bool active) { Announcer::pretendActive(active); }

    void lookAround() { announcer_->lookAround(); }
    void tellLineOnFocus(QAbstractItemView* list) { announcer_->tellLineOnFocus(list); }
    void remakingLines(QAbstractItemView* list) { announcer_->remakingLines(list); }

    void setEnabled(QAbstractButton* button, bool enabled) { focus_.setEnabled(button, enabled); }
    void setFocusLanding(const std::vector<QAbstractButton*>& cycle, QAbstractButton* lastResort) {
        focus_.setLanding(cycle, lastResort);
    }

    // Focus moves before the news is told: each cuts short what the screen
    // reader was saying, and the news matters more.
    void handlerEnded(const Screen& screen) {
        focus_.handlerEnded();
        announcer_->shown(screen);
        announcer_->handlerEnded();
    }

signals:
    // The news just given to the screen reader.
    void told(const QString& news);

private:
    Announcer* announcer_;
    FocusKeeper focus_;
};
