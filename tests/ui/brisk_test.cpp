// A player who does not wait for the game: the whole walkthrough on the real
// screens, with the real sound layer, the ambient timer live and a scare at
// every third tick. Each press goes in a moment after the last one took
// effect, so many land while a scare's sound is waited for; every one of
// them must be carried out, and the game must reach the escape.
#include "PlayWalkthrough.h"
#include "sound/QtSound.h"
#include "support/Walkthrough.h"
#include "ui/App.h"
#include "ui/Fonts.h"

#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

// A tick draws frame, sound and roll. Three zeros in every nine draws put a
// roll of one into every third tick, whatever the wizard's draws do to the
// count; the zeros that fall on frames and sounds are harmless.
class ThirdTickScares final : public RandomSource {
public:
    double next() override { return n_++ % 9 >= 6 ? 0.0 : 0.5; }

private:
    long n_ = 0;
};

// Whether `expected` appear in `shown` in their order, other boxes between
// them (a scare's refresh in a monster's room brings its attack).
bool appearInOrder(const std::vector<std::string>& expected, const QStringList& shown) {
    qsizetype at = 0;
    for (const std::string& e : expected) {
        while (at < shown.size() && !sameMessage(e, shown[at].toStdString())) ++at;
        if (at++ >= shown.size()) return false;
    }
    return true;
}

}  // namespace

class BriskTest : public QObject {
    Q_OBJECT

private slots:
    void everyPressIsCarriedOutThroughTheScares() {
        App app(
            [](std::function<void()> ended) {
                auto sound = std::make_unique<QtSound>();
                QObject::connect(sound.get(), &QtSound::waitedSoundEnded, ended);
                return sound;
            },
            std::make_unique<ThirdTickScares>());
        BoxAnswerer boxes;
        QTest::mouseClick(app.title().findChild<QPushButton*>("Command1"), Qt::LeftButton);
        QTRY_VERIFY(app.gameScreen());
        GameScreen* screen = app.gameScreen();
        auto* title = screen->findChild<QLabel*>("Label1");
        auto* backpack = screen->findChild<QListWidget*>("ranac");

        const std::vector<WalkStep>& steps = walkthrough();
        size_t next = 0;
        bool sent = false;
        qsizetype firstMessage = 0;
        int held = 0;
        QString failure;
        QElapsedTimer sinceSent;

        // The player's hand: it runs from the event loop, so it also presses
        // while the game waits inside a sound.
        QTimer hand;
        hand.setInterval(300);
        connect(&hand, &QTimer::timeout, [&] {
            if (next == steps.size() || !failure.isEmpty()) return;
            const WalkStep& step = steps[next];
            if (!sent) {
                const QString word = QString::fromStdString(step.word);
                if (step.act == Button::Examine || step.act == Button::Take) boxes.words = {word};
                if (step.act == Button::Use) {
                    const QList<QListWidgetItem*> found = backpack->findItems(word, Qt::MatchExactly);
                    if (found.size() != 1) {
                        failure = QString("step %1: %2 not in the backpack").arg(next + 1).arg(word);
                        return;
                    }
                    QTest::mouseClick(backpack->viewport(), Qt::LeftButton, {},
                                      backpack->visualItemRect(found.first()).center());
                }
                auto* button = screen->findChild<QPushButton*>(QString::fromStdString(name(step.act)));
                if (!button->isEnabled()) {
                    failure = QString("step %1: %2 disabled in %3")
                                  .arg(next + 1)
                                  .arg(QString::fromStdString(name(step.act)), title->text());
                    return;
                }
                firstMessage = boxes.messages.size();
                QTest::mouseClick(button, Qt::LeftButton);
                if (app.session()->game()->handlers().pressHeld()) ++held;
                sent = true;
                sinceSent.start();
                return;
            }
            if (title->text() == QString::fromStdString(step.room) &&
                appearInOrder(step.messages, boxes.messages.mid(firstMessage))) {
                ++next;
                sent = false;
            } else if (sinceSent.elapsed() > 20000) {
                failure = QString("step %1 (%2 %3) was not carried out: in %4, boxes %5")
                              .arg(next + 1)
                              .arg(QString::fromStdString(name(step.act)), step.word.c_str(), title->text(),
                                   boxes.messages.mid(firstMessage).join(" | "));
            }
        });
        hand.start();
        QVERIFY(QTest::qWaitFor([&] { return next == steps.size() || !failure.isEmpty(); }, 600000));
        hand.stop();

        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QCOMPARE(boxes.messages.last(), QString("Pobegao si!!!!"));
        QCOMPARE(boxes.unexpectedInputs, 0);
        // The run proves something only if presses did fall into the waits.
        QVERIFY2(held >= 5, qPrintable(QString("only %1 presses fell into a wait").arg(held)));
        qInfo("%d of %zu presses were held through a wait", held, steps.size());
    }
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    loadBundledFonts();
    BriskTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "brisk_test.moc"
