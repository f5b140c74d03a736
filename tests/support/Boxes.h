#pragma once

// Answers the game's message boxes in a Qt test: each one that opens is read
// and closed with OK, however many follow one another.

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>

class BoxAnswerer {
public:
    QStringList texts;
    // Runs while the n-th box (from 1) is open, before it is closed.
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
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == held_) return;
        texts << box->text();
        if (texts.size() == openAt && whileOpen) {
            // Boxes that open meanwhile are answered too, so a fault shows
            // as an extra box rather than a hang.
            held_ = box;
            whileOpen();
            held_ = nullptr;
        }
        box->accept();
    }

    QTimer timers_[2];
    QMessageBox* held_ = nullptr;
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
