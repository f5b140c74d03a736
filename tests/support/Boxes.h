#pragma once

// Answers the game's boxes in a Qt test as a player would: each message box
// is read and closed with OK, each input box gets the next word, however
// many follow one another. The boxes open window-modal and return at once,
// so it polls from the event loop; a test waits for the game to go idle.

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <deque>
#include <functional>

class BoxAnswerer {
public:
    QStringList messages;       // the message boxes' texts, in order
    std::deque<QString> words;  // typed into the input boxes, one each
    int unexpectedInputs = 0;   // input boxes with no word left: cancelled
    // Runs while the n-th message box (from 1) is open, before it is closed.
    int openAt = 1;
    std::function<void()> whileOpen;

    BoxAnswerer() {
        // Qt does not re-enter a timer whose slot still runs: the second
        // timer answers while the first waits inside whileOpen.
        for (QTimer& timer : timers_) {
            timer.setInterval(5);
            QObject::connect(&timer, &QTimer::timeout, [this] { answer(); });
            timer.start();
        }
    }

private:
    void answer() {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || w == held_) return;
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            messages << box->text();
            if (messages.size() == openAt && whileOpen) {
                // Boxes that open meanwhile are answered too, so a fault
                // shows as an extra box rather than a hang.
                held_ = box;
                whileOpen();
                held_ = nullptr;
            }
            box->accept();
        } else if (auto* dialog = qobject_cast<QInputDialog*>(w)) {
            if (words.empty()) {
                ++unexpectedInputs;
                dialog->reject();
                return;
            }
            dialog->setTextValue(words.front());
            words.pop_front();
            dialog->accept();
        }
    }

    QTimer timers_[2];
    QWidget* held_ = nullptr;
};

// A screen reader's "press": no mouse event, so a modal box does not stop it.
// Returns once the button has reported its click.
inline bool accessiblePress(QAbstractButton* button) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button);
    if (!iface || !iface->actionInterface()) return false;
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    return QTest::qWaitFor([&] { return clicked.count() > 0; }, 3000);
}
