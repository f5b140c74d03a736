// The whole game on the real game screen, headless: real buttons, real boxes
// answered as a player would, backpack lines picked with the mouse.
#include "BoxAnswerer.h"
#include "support/Recording.h"
#include "support/Walkthrough.h"
#include "ui/GameScreen.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

class WalkthroughTest : public QObject {
    Q_OBJECT

    template <class T>
    static T* control(QWidget& screen, const QString& name) {
        T* c = screen.findChild<T*>(name);
        if (!c) qFatal("no control %s", qPrintable(name));
        return c;
    }

private slots:
    void playsFromThePierToTheEscape() {
        Log log;
        GameState state;
        state.prisebnost = 20;
        RecordingSound sound{log};
        ScriptedRandom random;
        GameScreen screen{state, sound, random};
        // The ambient timer's scares are random; a slow run must not meet one.
        control<QTimer>(screen, "Timer1")->stop();
        screen.setComposureMaximum(20);
        BoxAnswerer boxes;
        screen.show();

        auto* title = control<QLabel>(screen, "Label1");
        auto* ranac = control<QListWidget>(screen, "ranac");
        int n = 0;
        for (const WalkStep& step : walkthrough()) {
            ++n;
            const QString where = QString("step %1 (%2 %3)").arg(n).arg(buttonName(step.act), step.word.c_str());
            boxes.messages.clear();
            const QString word = QString::fromStdString(step.word);
            if (step.act == Act::Ispitaj || step.act == Act::Uzmi) boxes.words = {word};
            if (step.act == Act::Upotrebi) {
                const QList<QListWidgetItem*> found = ranac->findItems(word, Qt::MatchExactly);
                QVERIFY2(found.size() == 1, qPrintable(where));
                ranac->scrollToItem(found.first());
                QTest::mouseClick(ranac->viewport(), Qt::LeftButton, {},
                                  ranac->visualItemRect(found.first()).center());
                QVERIFY2(found.first()->isSelected(), qPrintable(where));
            }

            auto* button = control<QPushButton>(screen, buttonName(step.act));
            QVERIFY2(button->isEnabled(), qPrintable(where + " in " + title->text()));
            QTest::mouseClick(button, Qt::LeftButton);

            std::vector<std::string> shown;
            for (const QString& m : boxes.messages) shown.push_back(m.toStdString());
            QVERIFY2(sameMessages(step.messages, shown), qPrintable(where + ": " + boxes.messages.join(" | ")));
            QCOMPARE(title->text(), QString::fromStdString(step.room));
            QVERIFY(boxes.words.empty());
        }

        QCOMPARE(boxes.messages, QStringList{"Pobegao si!!!!"});
        QCOMPARE(title->text(), QString("Ispred kuce"));
        QStringList listed;
        for (int i = 0; i < ranac->count(); ++i) listed << ranac->item(i)->text();
        QStringList expected;
        for (const std::string& w : kEscapeBackpack) expected << QString::fromStdString(w);
        QCOMPARE(listed, expected);
        QCOMPARE(boxes.unexpectedInputs, 0);
        QVERIFY(!screen.game().ended());
    }

    void krajAndThePortraitReachTheCore() {
        Log log;
        GameState state;
        RecordingSound sound{log};
        ScriptedRandom random;
        GameScreen screen{state, sound, random};
        screen.show();
        int titleRequests = 0;
        connect(&screen, &GameScreen::titleRequested, [&] { ++titleRequests; });

        QTest::mouseClick(control<QPushButton>(screen, "Command10"), Qt::LeftButton);
        QCOMPARE(titleRequests, 1);
        QCOMPARE(QString::fromStdString(log.back()), QString("play /klavir.wav mode 1"));

        auto* portrait = control<QLabel>(screen, "Image2");
        const QImage before = portrait->pixmap().toImage();
        QTest::mouseClick(portrait, Qt::LeftButton);
        QVERIFY(!portrait->pixmap().isNull());
        QVERIFY(portrait->pixmap().toImage() != before);
    }
};

QTEST_MAIN(WalkthroughTest)
#include "walkthrough_test.moc"
