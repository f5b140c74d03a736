// The whole game on the real game screen, headless: real buttons, real boxes
// answered as a player would, backpack lines picked with the mouse.
#include "support/Walkthrough.h"
#include "Languages.h"
#include "PlayWalkthrough.h"
#include "ScreenFixture.h"
#include "text/Text.h"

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
    // In every language, the same walk with the words the screen shows.
    void playsFromThePierToTheEscape_data() { addLanguageRows(); }

    void playsFromThePierToTheEscape() {
        QFETCH(QString, language);
        const InLanguage speaking(language);
        QVERIFY(speaking.chosen());
        ScreenFixture f;
        GameScreen& screen = f.screen;
        // The ambient timer's scares are random; a slow run must not meet one.
        control<QTimer>(screen, "Timer1")->stop();
        BoxAnswerer boxes;
        f.show();

        const QString wentAstray = playWalkthrough(screen, boxes);
        QVERIFY2(wentAstray.isEmpty(), qPrintable(wentAstray));

        auto* title = control<QLabel>(screen, "Label1");
        auto* backpack = control<QListWidget>(screen, "ranac");
        QCOMPARE(boxes.messages, QStringList{translated("Pobegao si!!!!")});
        QCOMPARE(title->text(), translated("Ispred kuce"));
        QStringList listed;
        for (int i = 0; i < backpack->count(); ++i) listed << backpack->item(i)->text();
        QStringList expected;
        for (const std::string& w : kEscapeBackpack) expected << qs(text::tr(text::kTyped, w));
        QCOMPARE(listed, expected);
        QCOMPARE(boxes.unexpectedInputs, 0);
        QVERIFY(!f.game().ended());
    }

    void krajAndThePortraitReachTheCore() {
        ScreenFixture f;
        GameScreen& screen = f.screen;
        f.show();

        auto* portrait = control<QLabel>(screen, "Image2");
        const QImage before = portrait->pixmap().toImage();
        QTest::mouseClick(portrait, Qt::LeftButton);
        QVERIFY(!portrait->pixmap().isNull());
        QVERIFY(portrait->pixmap().toImage() != before);

        QTest::mouseClick(control<QPushButton>(screen, "Command10"), Qt::LeftButton);
        QCOMPARE(f.described().window, Screen::Window::Title);
        QCOMPARE(QString::fromStdString(f.log.back()), QString("play /klavir.wav mode 1"));
    }
};

QTEST_MAIN(WalkthroughTest)
#include "walkthrough_test.moc"
