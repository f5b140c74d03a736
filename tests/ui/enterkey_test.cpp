// Return and Enter act when the key comes up: in the game's boxes and on its
// buttons. A box that opens while the key is still down (the key closed the
// box before it) is not closed by that key's release.
#include "ui/EnterKey.h"
#include "ui/Dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

namespace {

void send(QWidget* target, QEvent::Type type, int key) {
    QKeyEvent event(type, key, Qt::NoModifier, key == Qt::Key_Space ? " " : "\r");
    QCoreApplication::sendEvent(target, &event);
}

}  // namespace

class EnterKeyTest : public QObject {
    Q_OBJECT

private slots:
    void boxesActOnTheRelease_data() {
        QTest::addColumn<bool>("input");
        QTest::addColumn<int>("key");
        QTest::newRow("message box, Return") << false << int(Qt::Key_Return);
        QTest::newRow("message box, Enter") << false << int(Qt::Key_Enter);
        QTest::newRow("input box, Return") << true << int(Qt::Key_Return);
        QTest::newRow("input box, Enter") << true << int(Qt::Key_Enter);
    }

    void boxesActOnTheRelease() {
        QFETCH(bool, input);
        QFETCH(int, key);
        QWidget window;
        window.show();
        QString typed;
        QWidget* box = input ? static_cast<QWidget*>(
                                   inputBox(&window, "Sta da ispitam?", [&](const QString& text) { typed = text; }))
                             : messageBox(&window, "Nishta", [] {});
        QPointer<QWidget> open = box;
        // Where the focus lands when the box opens.
        QWidget* focus = input ? static_cast<QWidget*>(box->findChild<QLineEdit*>())
                               : static_cast<QWidget*>(box->findChild<QPushButton*>());
        QVERIFY(focus);
        if (input) QTest::keyClicks(focus, "kada");
        send(focus, QEvent::KeyRelease, key);  // the key that opened this box comes up
        QVERIFY2(box->isVisible(), "a release without its press closed the box");
        send(focus, QEvent::KeyPress, key);
        QVERIFY2(box->isVisible(), "the box acted on the press");
        send(focus, QEvent::KeyRelease, key);
        QVERIFY(!box->isVisible());
        if (input) QCOMPARE(typed, QString("kada"));
        QTRY_VERIFY(!open);
    }

    void windowButtonsActOnTheRelease() {
        QWidget window;
        auto* button = new QPushButton("Sever", &window);
        auto* other = new QPushButton("Jug", &window);
        pressButtonsOnEnter(&window);
        int clicks = 0, otherClicks = 0;
        connect(button, &QPushButton::clicked, [&] { ++clicks; });
        connect(other, &QPushButton::clicked, [&] { ++otherClicks; });
        window.show();

        send(button, QEvent::KeyPress, Qt::Key_Return);
        QCOMPARE(clicks, 0);
        send(button, QEvent::KeyRelease, Qt::Key_Return);
        QCOMPARE(clicks, 1);

        // Held down: the repeats do nothing, the release presses once.
        send(button, QEvent::KeyPress, Qt::Key_Enter);
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Enter, Qt::NoModifier, "\r", true);
        QCoreApplication::sendEvent(button, &repeat);
        QCOMPARE(clicks, 1);
        send(button, QEvent::KeyRelease, Qt::Key_Enter);
        QCOMPARE(clicks, 2);

        // Pressed on one button, released on another (focus moved meanwhile).
        send(button, QEvent::KeyPress, Qt::Key_Return);
        send(other, QEvent::KeyRelease, Qt::Key_Return);
        QCOMPARE(otherClicks, 0);

        // A button disabled while the key was down is not pressed.
        send(other, QEvent::KeyPress, Qt::Key_Return);
        other->setEnabled(false);
        send(other, QEvent::KeyRelease, Qt::Key_Return);
        QCOMPARE(otherClicks, 0);
    }
};

QTEST_MAIN(EnterKeyTest)
#include "enterkey_test.moc"
