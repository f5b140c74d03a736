/*
 * Return and Enter presses are swallowed and acted on at release. One filter object, owned by the
 * window or dialog, watches every widget it was installed on, and only widgets present at install
 * time are watched. It remembers which widget got the non-repeated press. On the matching release
 * it either clicks that button or resends a fresh press to the widget.
 */
#include "EnterKey.h"

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

namespace {

bool isEnter(const QKeyEvent* key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

class EnterOnRelease : public QObject {
public:
    // `click` presses the watched button itself; otherwise the press is
    // handed on to the widget as it came, on the release.
    EnterOnRelease(QObject* parent, bool click) : QObject(parent), click_(click) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (replaying_ || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (!isEnter(key)) return false;
        if (event->type() == QEvent::KeyPress) {
            if (!key->isAutoRepeat()) pressed_ = watched;
            return true;
        }
        // A release is swallowed and does nothing if it is an auto-repeat or if its press went
        // elsewhere.
        if (key->isAutoRepeat() || pressed_ != watched) return true;
        pressed_ = nullptr;
        if (click_) {
            if (auto* button = qobject_cast<QPushButton*>(watched); button && button->isEnabled()) button->click();
        } else {
            QKeyEvent press(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
            // The flag lets the resent press pass this filter instead of being swallowed again.
            replaying_ = true;
            QCoreApplication::sendEvent(watched, &press);
            replaying_ = false;
        }
        return true;
    }

private:
    const bool click_;
    // A QPointer, so a widget deleted between press and release is never matched.
    QPointer<QObject> pressed_;
    bool replaying_ = false;
};

}  // namespace

void pressButtonsOnEnter(QWidget* window) {
    auto* filter = new EnterOnRelease(window, true);
    for (QPushButton* button : window->findChildren<QPushButton*>()) button->installEventFilter(filter);
}

void enterOnRelease(QDialog* dialog) {
    auto* filter = new EnterOnRelease(dialog, false);
    for (QWidget* child : dialog->findChildren<QWidget*>())
        if (child->focusPolicy() != Qt::NoFocus) child->installEventFilter(filter);
}
