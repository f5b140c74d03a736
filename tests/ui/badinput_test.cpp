// Odd text put straight into the real input box (keyClicks cannot type
// non-ASCII): examine answers its fallback, take says nothing, and the game
// goes on. In the dining room, where "sto" and "bodez" would both fire.
#include "ScreenFixture.h"
#include "support/Boxes.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

class BadInputTest : public QObject {
    Q_OBJECT

private slots:
    void oddTextIsNoWord_data() {
        QTest::addColumn<QString>("examined");
        QTest::addColumn<QString>("taken");
        const QString nul(QChar(0));
        QTest::newRow("control characters and NUL") << "sto" + nul + "\t\x1b" << nul + "bodez\r\n";
        QTest::newRow("right-to-left") << QString::fromUtf8("\u202esto")
                                       << QString::fromUtf8("\u05d1\u05d5\u05d3\u05d6");
        QTest::newRow("emoji") << QString::fromUtf8("sto\U0001F37D") << QString::fromUtf8("\U0001F5E1bodez");
        QTest::newRow("a lone surrogate") << "sto" + QString(QChar(0xD800)) << QString(QChar(0xDC00)) + "bodez";
        QTest::newRow("a 1 MB paste") << QString("sto").repeated(350000) << QString("bodez").repeated(210000);
    }

    void oddTextIsNoWord() {
        QFETCH(QString, examined);
        QFETCH(QString, taken);
        ScreenFixture f;
        GameScreen& screen = f.screen;
        GameState& state = f.state;
        f.show();
        state.x = 1;  // the dining room, drawn by looking around
        state.y = 3;
        QTest::mouseClick(screen.findChild<QPushButton*>("Command12"), Qt::LeftButton);
        auto* title = screen.findChild<QLabel*>("Label1");
        QCOMPARE(title->text(), QString("Trpezarija"));

        BoxAnswerer boxes;
        boxes.words = {examined};
        QTest::mouseClick(screen.findChild<QPushButton*>("Command7"), Qt::LeftButton);
        QTRY_VERIFY(!f.described().busy);
        QCOMPARE(boxes.messages, QStringList{"Nishta nisam nashao"});

        boxes.messages.clear();
        boxes.words = {taken};
        QTest::mouseClick(screen.findChild<QPushButton*>("Command8"), Qt::LeftButton);
        QTRY_VERIFY(!f.described().busy);
        QCOMPARE(boxes.messages, QStringList{});
        QCOMPARE(screen.findChild<QListWidget*>("ranac")->count(), 0);
        QCOMPARE(title->text(), QString("Trpezarija"));
        QCOMPARE(boxes.unexpectedInputs, 0);

        // The box still takes the plain word afterwards.
        boxes.words = {"bodez"};
        QTest::mouseClick(screen.findChild<QPushButton*>("Command8"), Qt::LeftButton);
        QTRY_VERIFY(!f.described().busy);
        QCOMPARE(boxes.messages, QStringList{"Uzeo sam bodez!"});
    }
};

QTEST_MAIN(BadInputTest)
#include "badinput_test.moc"
