#pragma once

#include <QPointer>

#include <vector>

class QAbstractButton;

// Where keyboard focus goes when the game disables the button that has it.
class FocusKeeper {
public:
    // Enables or disables a button. The button with focus is disabled only
    // when the handler ends, and only if no later call of the handler enabled
    // it again: a refresh disables every move before enabling the open ones,
    // and focus must not leave the button the player pressed each time.
    // Should it go for good, focus moves on to the next enabled button of
    // `cycle`, or to `lastResort`: never by itself to a button the player did
    // not choose, like "KRAJ", which Qt would hand it to, screen reader or not.
    void setEnabled(QAbstractButton* button, bool enabled);
    void setLanding(const std::vector<QAbstractButton*>& cycle, QAbstractButton* lastResort);

    // The handler that enabled and disabled buttons has ended.
    void handlerEnded();

private:
    QPointer<QAbstractButton> heldEnabled_;
    std::vector<QPointer<QAbstractButton>> cycle_;
    QPointer<QAbstractButton> lastResort_;
};
