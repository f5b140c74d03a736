// The player's options in the windows: "Opcije" on the title and on the game
// screen, last in the tab order, and the box it opens, by the keyboard and as
// a screen reader finds it; OK puts the options in force and keeps them in
// their file, Escape changes nothing. MRKODOL_SCREENSHOTS=DIR keeps a picture
// of the box over each window.
#include "state/PlayerOptions.h"
#include "store/SaveFile.h"
#include "support/Boxes.h"
#include "support/Recording.h"
#include "ui/App.h"

#include <QAccessibleValueInterface>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QtTest>

namespace {

// Writes down the volumes the session hands it.
class VolumeSound final : public RecordingSound {
public:
    using RecordingSound::RecordingSound;
    std::pair<int, int> volumes{100, 100};
    void setVolumes(int music, int effects) override { volumes = {music, effects}; }
};

struct Run {
    Log log;
    VolumeSound* sound = nullptr;
    App app{[this](std::function<void()>) {
                auto made = std::make_unique<VolumeSound>(log);
                sound = made.get();
                return made;
            },
            std::make_unique<ScriptedRandom>(), std::make_unique<MemoryStore>()};
    Run() {
        if (!QTest::qWaitFor([this] { return !log.empty(); }, 5000)) qWarning("the title music never started");
    }
};

QString optionsFile() { return SaveFile::optionsPath(); }

std::string kept() {
    QFile file(optionsFile());
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

QWidget* focused() { return QApplication::focusWidget(); }

void tab(QWidget* at) { QTest::keyClick(at, Qt::Key_Tab); }

// The box "Opcije" opened over `window`, once it has the keyboard.
QDialog* openedOver(QWidget* window) {
    QDialog* box = nullptr;
    const bool open = QTest::qWaitFor(
        [&] {
            box = window->findChild<QDialog*>("opcije");
            return box && box->isVisible() && box->isActiveWindow();
        },
        5000);
    return open ? box : nullptr;
}

void keepScreenshot(QWidget* window, QDialog* box, const char* name) {
    const QString dir = qEnvironmentVariable("MRKODOL_SCREENSHOTS");
    if (dir.isEmpty()) return;
    window->grab().save(dir + "/" + name + "-window.png");
    box->grab().save(dir + "/" + name + "-box.png");
}

}  // namespace

class OptionsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QFile::remove(optionsFile()); }

    void theTitlesBoxByTheKeyboardAndAScreenReaderKeepsWhatOkSays() {
        Run r;
        TitleScreen& title = r.app.title();
        QVERIFY(QTest::qWaitForWindowActive(&title));
        // Tab from the slider, the design's last, past the story's stop to "Opcije".
        auto* options = title.findChild<QPushButton*>("Opcije");
        QVERIFY(options);
        title.findChild<QSlider*>("Slider1")->setFocus();
        tab(focused());
        QCOMPARE(focused(), title.findChild<QPushButton*>("Pauza"));
        tab(focused());
        QCOMPARE(focused(), options);
        QTest::keyClick(options, Qt::Key_Space);
        QDialog* box = openedOver(&title);
        QVERIFY(box);
        QVERIFY(box->isModal());
        QCOMPARE(box->windowModality(), Qt::WindowModal);
        keepScreenshot(&title, box, "title");

        // Every control by Tab in turn, round again, each named for a screen reader.
        const QStringList order = {"musicVolume", "effectsVolume", "captions", "calmerScares",
                                   "stillText",   "textSize",      "OK",       "Odustani"};
        QCOMPARE(focused()->objectName(), order.front());
        for (const QString& expected : order) {
            QWidget* w = focused();
            const auto* button = qobject_cast<QPushButton*>(w);
            QCOMPARE(button ? button->text() : w->objectName(), expected);
            QVERIFY2(!QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).isEmpty(),
                     qPrintable(expected));
            tab(w);
        }
        QCOMPARE(focused()->objectName(), order.front());
        const auto name = [&](const char* control) {
            return QAccessible::queryAccessibleInterface(box->findChild<QWidget*>(control))->text(QAccessible::Name);
        };
        QCOMPARE(name("musicVolume"), QString("Glasnoca muzike"));
        QCOMPARE(name("textSize"), QString("Velichina teksta"));
        QCOMPARE(name("captions"), QString("Titlovi zvukova"));
        // A volume's value, read by a screen reader and shown beside it.
        auto* effects = box->findChild<QSlider*>("effectsVolume");
        QAccessibleValueInterface* value = QAccessible::queryAccessibleInterface(effects)->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->currentValue().toInt(), 100);

        // The effects to half, the captions off, and OK.
        tab(focused());
        QCOMPARE(focused(), effects);
        for (int i = 0; i < 5; ++i) QTest::keyClick(effects, Qt::Key_PageDown);
        QCOMPARE(value->currentValue().toInt(), 50);
        QCOMPARE(effects->parentWidget()->findChild<QLabel*>()->text(), QString("50 %"));
        tab(effects);
        QTest::keyClick(focused(), Qt::Key_Space);
        QTest::keyClick(focused(), Qt::Key_Return);
        QTRY_VERIFY(!box->isVisible());

        const PlayerOptions set{.effectsVolume = 50, .captions = false};
        QCOMPARE(r.app.session()->screen().options, set);
        QCOMPARE(r.sound->volumes, std::pair(100, 50));
        QCOMPARE(readOptions(kept()), std::optional(set));
        QTRY_COMPARE(title.focusWidget(), options);  // where the keyboard comes back

        // Opened again on the options as they stand; Escape changes nothing.
        QTest::keyClick(options, Qt::Key_Space);
        box = openedOver(&title);
        QVERIFY(box);
        QCOMPARE(box->findChild<QSlider*>("effectsVolume")->value(), 50);
        QVERIFY(!box->findChild<QCheckBox*>("captions")->isChecked());
        QTest::keyClick(focused(), Qt::Key_Home);  // the music silenced, then taken back
        QCOMPARE(box->findChild<QSlider*>("musicVolume")->value(), 0);
        QTest::keyClick(focused(), Qt::Key_Escape);
        QTRY_VERIFY(!box->isVisible());
        QCOMPARE(r.app.session()->screen().options, set);
        QCOMPARE(readOptions(kept()), std::optional(set));
    }

    // On the game screen "Opcije" comes after the backpack, and its box opens
    // over the game screen on the options as they stand.
    void theGameScreensOpcijeComesLastAndOpensTheBox() {
        QVERIFY(QDir().mkpath(QFileInfo(optionsFile()).path()));
        QFile file(optionsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(writeOptions(PlayerOptions{.musicVolume = 30, .textSize = 150}).c_str());
        file.close();

        Run r;
        QCOMPARE(r.sound->volumes, std::pair(30, 100));
        BoxAnswerer boxes;
        QTest::mouseClick(r.app.title().findChild<QPushButton*>("Command1"), Qt::LeftButton);
        QTRY_VERIFY(r.app.gameScreen() && r.app.gameScreen()->isVisible());
        QTRY_VERIFY(!r.app.session()->screen().busy);
        GameScreen* screen = r.app.gameScreen();
        QVERIFY(QTest::qWaitForWindowActive(screen));
        auto* options = screen->findChild<QPushButton*>("Opcije");
        QVERIFY(options);
        QCOMPARE(options->geometry(), QRect(808, 656, 81, 33));  // at the foot of the actions' column
        screen->findChild<QWidget*>("Savet")->setFocus();        // after "ranac"
        tab(focused());
        QCOMPARE(focused(), options);
        QTest::keyClick(options, Qt::Key_Space);
        QDialog* box = openedOver(screen);
        QVERIFY(box);
        keepScreenshot(screen, box, "game");
        QCOMPARE(box->findChild<QSlider*>("musicVolume")->value(), 30);
        QCOMPARE(box->findChild<QSpinBox*>("textSize")->value(), 150);
        QCOMPARE(box->findChild<QSpinBox*>("textSize")->text(), QString("150 %"));
        QTest::keyClick(focused(), Qt::Key_Escape);
        QTRY_VERIFY(!box->isVisible());
        QTRY_COMPARE(screen->focusWidget(), options);
    }
};

QTEST_MAIN(OptionsTest)
#include "options_test.moc"
