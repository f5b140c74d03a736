/*
 * Disabling the button that has focus is deferred until the handler ends, when focus is moved
 * first and the button is then disabled. An enable later in the same handler cancels the pending
 * disable.
 */
#include "FocusKeeper.h"

#include <QAbstractButton>

#include <algorithm>

void FocusKeeper::setEnabled(QAbstractButton* button, bool enabled) {
    if (enabled) {
        if (button == heldEnabled_) heldEnabled_ = nullptr;
        button->setEnabled(true);
        return;
    }
    if (button->isEnabled() && button->window()->focusWidget() == button) {
        heldEnabled_ = button;
        return;
    }
    button->setEnabled(false);
}

void FocusKeeper::setLanding(const std::vector<QAbstractButton*>& cycle, QAbstractButton* lastResort) {
    cycle_.assign(cycle.begin(), cycle.end());
    lastResort_ = lastResort;
}

void FocusKeeper::handlerEnded() {
    if (!heldEnabled_) return;
    QAbstractButton* going = heldEnabled_;
    heldEnabled_ = nullptr;
    if (going->window()->focusWidget() == going) {
        QAbstractButton* landing = lastResort_;
        const auto at = std::find(cycle_.begin(), cycle_.end(), going);
        // If the button is not in the cycle, the search starts at 0. With four buttons and the
        // button at index 2, the tries run 3, 0, 1, 2. An empty cycle leaves `lastResort`.
        const size_t from = at == cycle_.end() ? 0 : static_cast<size_t>(at - cycle_.begin());
        for (size_t n = 1; n <= cycle_.size(); ++n) {
            QAbstractButton* next = cycle_[(from + n) % cycle_.size()];
            if (next && next != going && next->isEnabled()) {
                landing = next;
                break;
            }
        }
        // Focus moves before the button is disabled, so Qt never picks a widget by itself.
        if (landing) landing->setFocus(Qt::OtherFocusReason);
    }
    going->setEnabled(false);
}
