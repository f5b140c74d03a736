// The title screen and a whole run: START, "KRAJ", START again, IZLAZ, death.
#include "ui/App.h"
#include "ScreenProbe.h"
#include "sound/MediaPath.h"
#include "support/Boxes.h"
#include "support/GameProbe.h"
#include "support/Recording.h"
#include "ui/PictureLabel.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QtTest>

namespace {

// Records like the test sound, but ends a waited sound from the event loop,
// as a real one ends.
class EndingSound : public RecordingSound {
public:
    EndingSound(Log& log, std::function<void()> ended) : RecordingSound(log), ended_(std::move(ended)) {}
    bool play(std::string_view relPath, SoundMode mode) override {
        const bool waits = RecordingSound::play(relPath, mode);
        if (waits) QTimer::singleShot(0, ended_);
        return waits;
    }

private:
    std::function<void()> ended_;
};

struct Run {
    Log log;
    bool titleOnScreenBeforeSound = false;
    std::unique_ptr<ScriptedRandom> owned = std::make_unique<ScriptedRandom>();
    ScriptedRandom& random = *owned;
    App app{sounds(), std::move(owned), std::make_unique<MemoryStore>()};

    Run() { waitForTheMusic(); }
    // A seeded random source in place of the scripted one: a game that can be saved.
    explicit Run(std::uint64_t seed, std::unique_ptr<SaveStore> store = std::make_unique<MemoryStore>())
        : app{sounds(), std::make_unique<SeededRandom>(seed), std::move(store)} {
        waitForTheMusic();
    }

    App::SoundFactory sounds() {
        return [this](std::function<void()> ended) {
            QWindow* window = app.title().windowHandle();
            titleOnScreenBeforeSound = window && window->isExposed();
            return std::make_unique<EndingSound>(log, std::move(ended));
        };
    }

    // The title music starts once the title screen is on screen.
    void waitForTheMusic() {
        if (!QTest::qWaitFor([this] { return !log.empty(); }, 5000)) qWarning("the title music never started");
    }

    template <class T = QWidget>
    T* title(const char* name) {
        T* c = app.title().findChild<T*>(name);
        if (!c) qFatal("no control %s on Form1", name);
        return c;
    }
    template <class T = QWidget>
    T* game(const char* name) {
        T* c = app.gameScreen() ? app.gameScreen()->findChild<T*>(name) : nullptr;
        if (!c) qFatal("no control %s on igra", name);
        return c;
    }

    // START with both boxes answered; returns their texts once the game is on screen.
    QStringList start(int slider = 0) {
        title<QSlider>("Slider1")->setValue(slider);
        BoxAnswerer boxes;
        QTest::mouseClick(title<QPushButton>("Command1"), Qt::LeftButton);
        if (!QTest::qWaitFor([this] { return app.gameScreen() && app.gameScreen()->isVisible(); }, 5000))
            qWarning("START never opened the game screen");
        return boxes.messages;
    }

    // Runs the event loop as the program does, until the program ends; the
    // guard only turns a program that never ends into a failure.
    int runUntilEnd(const std::function<void()>& step) {
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        guard.start(20000);
        QTimer::singleShot(0, step);
        return QCoreApplication::exec();
    }

    std::vector<std::string> since(size_t from) const { return {log.begin() + from, log.end()}; }
};

// Tab goes through `names` from `w`, skipping what takes no focus or is hidden, as Tab does.
void expectTabOrder(QWidget* w, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        QCOMPARE(w->objectName(), QString(name));
        do w = w->nextInFocusChain();
        while (w->focusPolicy() == Qt::NoFocus || !w->isVisible());
    }
}

void flushDeletions() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

class AppTest : public QObject {
    Q_OBJECT

private slots:
    void titleScreenFollowsItsDesign() {
        Run r;
        TitleScreen& t = r.app.title();
        QVERIFY(QTest::qWaitForWindowActive(&t));
        QCOMPARE(t.windowTitle(), QString("Form1"));
        QCOMPARE(QAccessible::queryAccessibleInterface(&t)->text(QAccessible::Name), QString("Mrkodol"));
        QCOMPARE(t.size(), QSize(947, 768));
        struct Place {
            const char* name;
            QRect rect;
        } places[] = {
            {"Picture1", {96, 552, 233, 177}}, {"Label1", {8, 104, 217, 569}},    {"Slider1", {816, 536, 25, 105}},
            {"Check1", {776, 648, 17, 17}},    {"Command2", {672, 592, 137, 49}}, {"Command1", {672, 544, 137, 49}},
            {"Label5", {688, 648, 89, 25}},    {"Label4", {256, 80, 273, 241}},   {"Image1", {104, 8, 737, 521}},
            {"Label2", {336, 536, 337, 137}},
        };
        for (const Place& p : places) QCOMPARE(r.title(p.name)->geometry(), p.rect);
        QCOMPARE(r.title("Label1")->parentWidget(), r.title("Picture1"));  // clipped by its frame

        QVERIFY(r.title<QLabel>("Label1")->text().startsWith(
            "Za vreme boravka u novoformiranoj Alexandrijskoj biblioteci"));
        QCOMPARE(r.title<QLabel>("Label4")->text(), QString("Mrkodol"));
        QCOMPARE(r.title<QLabel>("Label5")->text(), QString("Iskljuci muziku"));
        QVERIFY(r.title<QLabel>("Label2")->text().contains("START"));
        QCOMPARE(r.title<QPushButton>("Command1")->text(), QString("START"));
        QCOMPARE(r.title<QPushButton>("Command2")->text(), QString("IZLAZ"));
        QCOMPARE(r.title<QLabel>("Label4")->palette().color(QPalette::WindowText), QColor(0xC0, 0, 0));
        QCOMPARE(r.title<QLabel>("Label1")->palette().color(QPalette::WindowText), QColor(0xC0, 0xC0, 0));
        QCOMPARE(r.title<QLabel>("Label2")->font().weight(), QFont::DemiBold);
        // The story and the invitation show whole, in a face of about the design's size.
        for (auto [name, designSize] : {std::pair{"Label1", 14.25}, std::pair{"Label2", 12.0}}) {
            auto* l = r.title<QLabel>(name);
            const QRect need = l->fontMetrics().boundingRect(QRect(QPoint(), l->size()), Qt::TextWordWrap, l->text());
            QVERIFY2(l->rect().contains(need), name);
            QVERIFY(l->font().pointSizeF() <= designSize && l->font().pointSizeF() >= designSize * 0.7);
        }
        QCOMPARE(r.title<QLabel>("Label4")->font().pointSizeF(), 48.0);

        auto* slider = r.title<QSlider>("Slider1");
        QCOMPARE(slider->minimum(), 0);
        QCOMPARE(slider->maximum(), 10);
        QCOMPARE(slider->value(), 0);
        QCOMPARE(slider->orientation(), Qt::Vertical);
        QCOMPARE(slider->toolTip(), QString("Tezina igre"));
        QVERIFY(!r.title<QCheckBox>("Check1")->isChecked());
        QVERIFY(r.title<QCheckBox>("Check1")->text().isEmpty());

        // Focus opens on START and goes round START, IZLAZ, the switch, the slider, then our "Opcije".
        QWidget* w = r.title("Command1");
        QCOMPARE(QApplication::focusWidget(), w);
        // Then the story's stop and the options, ours.
        expectTabOrder(w, {"Command1", "Command2", "Check1", "Slider1", "Pauza", "Opcije", "Command1"});

        // A screen reader finds every control by a name.
        for (QWidget* c : t.findChildren<QWidget*>()) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(c);
            QVERIFY2(iface && !iface->text(QAccessible::Name).isEmpty(), qPrintable(c->objectName()));
        }
    }

    void loadingSetsComposureAndLoopsTheTitleMusic() {
        Run r;
        QVERIFY(r.titleOnScreenBeforeSound);
        QCOMPARE(r.log, Log{"play /klavir.wav mode 9"});
        QCOMPARE(r.app.session()->state().composure, 5);
        QVERIFY(r.app.title().isVisible());
        QVERIFY(!r.app.gameScreen());
    }

    // The scrolling's rule is the game's; the window draws where it says, through a wrap.
    void theStoryIsDrawnWhereItsScrollSays() {
        Run r;
        auto* timer = r.title<QTimer>("Timer1");
        QCOMPARE(timer->interval(), 500);
        QVERIFY(timer->isActive());

        // Stepped by hand from its first top, on a title of its own: under a
        // slow start the program's own may have scrolled already.
        TitleScreen t;
        t.findChild<QTimer*>("Timer1")->stop();
        auto* label = t.findChild<QWidget*>("Label1");
        title::StoryScroll expected;
        for (int i = 0; i < 103; ++i) {
            t.scrollStory();
            expected.step();
            QCOMPARE(ScreenProbe::storyTop(t), expected.top());
            QCOMPARE(label->y(), static_cast<int>(std::floor(expected.top() / 15.0)));
        }
        QCOMPARE(ScreenProbe::storyTop(t), 900);  // wrapped
    }

    // The story stands while the player's options ask it to, read at the
    // reader's pace by the keys in its frame, reached by Tab after its stop;
    // moving or standing, the stop, a control of ours, stops it and sets it
    // rising again from where it stood.
    void theStoryStandsWhenAskedAndStopsAtItsControl() {
        Run r;
        TitleScreen& t = r.app.title();
        QVERIFY(QTest::qWaitForWindowActive(&t));
        auto* timer = r.title<QTimer>("Timer1");
        auto* stop = r.title<QPushButton>("Pauza");
        auto* frame = r.title("Picture1");
        auto* story = r.title<QLabel>("Label1");
        const auto says = [&](const QString& words) {
            return stop->text() == words &&
                   QAccessible::queryAccessibleInterface(stop)->text(QAccessible::Name) == words;
        };
        QVERIFY(ScreenProbe::storyMoving(t) && timer->isActive());
        QVERIFY(says("Zaustavi prichu"));
        QCOMPARE(stop->geometry(), QRect(96, 738, 153, 29));

        stop->click();
        const int stoodAt = story->y();
        QVERIFY(!ScreenProbe::storyMoving(t) && !timer->isActive());
        QVERIFY(says("Pokreni prichu"));
        stop->click();
        QVERIFY(ScreenProbe::storyMoving(t) && timer->isActive());
        t.scrollStory();
        QCOMPARE(story->y(), stoodAt - 7);  // 100 twips on from where it stood

        r.app.session()->useOptions(PlayerOptions{.stillText = true});  // kept nowhere
        QVERIFY(!ScreenProbe::storyMoving(t) && !timer->isActive());
        QCOMPARE(story->y(), 0);  // its beginning at the top
        QVERIFY(says("Pokreni prichu"));
        stop->setFocus();
        QTest::keyClick(stop, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), frame);
        QTest::keyClick(frame, Qt::Key_Down);
        QCOMPARE(story->y(), -story->fontMetrics().lineSpacing());
        QTest::keyClick(frame, Qt::Key_End);
        const QRect words =
            story->fontMetrics().boundingRect(QRect(0, 0, story->width(), 1 << 16), Qt::TextWordWrap, story->text());
        QVERIFY(story->y() < -words.height() / 2);
        QVERIFY2(story->y() + words.height() <= frame->height(), "the last line shows");
        QTest::keyClick(frame, Qt::Key_PageUp);
        QTest::keyClick(frame, Qt::Key_Home);
        QCOMPARE(story->y(), 0);
        QTest::keyClick(frame, Qt::Key_Up);
        QCOMPARE(story->y(), 0);  // never below its first line

        // Still by the options, the stop still sets it moving.
        stop->click();
        QVERIFY(ScreenProbe::storyMoving(t) && timer->isActive());
        r.app.session()->useOptions(PlayerOptions{});
        QVERIFY(ScreenProbe::storyMoving(t) && timer->isActive());
    }

    void startSetsComposureFromTheSliderAndSwapsTheWindows() {
        for (int slider : {0, 10}) {
            Run r;
            const QStringList boxes = r.start(slider);
            QCOMPARE(boxes.size(), 2);
            QVERIFY(boxes[0].startsWith("Trag te je doveo do mochvare negde na Kosovu."));
            QVERIFY(boxes[0][45] != ' ');
            QVERIFY(std::abs(boxes[0].size() - 124) <= 5);
            QCOMPARE(boxes[1], QString("TORNAVIK:`uh,jebem ti kineske chamce`"));

            const int composure = 20 - slider;
            QVERIFY(r.app.gameScreen() && r.app.gameScreen()->isVisible());
            QVERIFY(r.app.title().isHidden());
            QCOMPARE(r.app.session()->state().composure, composure);
            QCOMPARE(r.game<QProgressBar>("sc")->maximum(), composure);
            QCOMPARE(r.game<QProgressBar>("sc")->value(), composure);
            QCOMPARE(r.game<QLabel>("Label1")->text(), QString("Pristaniste"));
            QCOMPARE(r.log.at(1), std::string("play /pozadina.wav mode 9"));  // the new game's music
            QCOMPARE(r.game<QTimer>("Timer1")->interval(), 1500);
            QVERIFY(r.game<QTimer>("Timer1")->isActive());
            QVERIFY(r.title<QTimer>("Timer1")->isActive());  // the story scrolls on, hidden
        }
    }

    void secondGameAfterKrajIsAFreshWindowWithTheCarryOver() {
        Run r;
        r.start(0);
        QPointer<GameScreen> first = r.app.gameScreen();
        QPointer<QTimer> firstTimer = r.game<QTimer>("Timer1");
        r.app.session()->state().dagger.carried = true;
        r.app.session()->state().composure = -3;
        first->findChild<PictureLabel*>("Image2")->loadFile(mediaPath("/resursi/strah.gif"));

        const size_t from = r.log.size();
        QTest::mouseClick(r.game<QPushButton>("Command10"), Qt::LeftButton);
        QCOMPARE(r.since(from), Log{"play /klavir.wav mode 1"});
        QVERIFY(r.app.title().isVisible());
        QVERIFY(first->isHidden());
        QVERIFY(!firstTimer->isActive());
        flushDeletions();
        QVERIFY(!first);
        QVERIFY(!firstTimer);
        QVERIFY(!r.app.gameScreen());

        r.start(4);
        QVERIFY(r.app.gameScreen() && r.app.gameScreen()->isVisible());
        QCOMPARE(r.game<QProgressBar>("sc")->maximum(), 16);
        QCOMPARE(r.game<QProgressBar>("sc")->value(), 16);
        QCOMPARE(r.game<QListWidget>("ranac")->count(), 1);
        QCOMPARE(r.game<QListWidget>("ranac")->item(0)->text(), QString("bodez"));
        QCOMPARE(r.game<QLabel>("Label1")->text(), QString("Pristaniste"));
        QVERIFY(r.app.session()->screen().portrait.empty());  // no frame of the first game's
    }

    // The switch goes with START and "Nastavi", and their game keeps it.
    void musicSwitchGoesWithStartAndNastavi() {
        Run r(7);
        auto* musicOff = r.title<QCheckBox>("Check1");
        musicOff->setChecked(true);
        size_t from = r.log.size();
        r.start();
        QCOMPARE(r.log.at(from), std::string("play /nista.wav mode 1"));
        QTest::mouseClick(r.game<QPushButton>("Command1"), Qt::LeftButton);  // under way
        QTRY_VERIFY(!r.app.session()->screen().busy);

        musicOff->setChecked(false);  // behind the game screen: not the game's any more
        from = r.log.size();
        GameProbe::playMusic(*r.app.session()->game());
        QCOMPARE(r.since(from), Log{"play /nista.wav mode 1"});

        r.app.gameScreen()->close();  // broken off, for "Nastavi"
        flushDeletions();
        from = r.log.size();
        QTest::mouseClick(r.title<QPushButton>("Nastavi"), Qt::LeftButton);
        QTRY_VERIFY(r.app.gameScreen() && r.app.gameScreen()->isVisible());
        QCOMPARE(r.log.at(from), std::string("play /pozadina.wav mode 9"));

        QTest::mouseClick(r.game<QPushButton>("Command10"), Qt::LeftButton);
        flushDeletions();
        musicOff->setChecked(true);
        from = r.log.size();
        r.start();
        QCOMPARE(r.log.at(from), std::string("play /nista.wav mode 1"));
    }

    void gameScreenFrameCloseActsAsKrajButNotWhileAHandlerWaits() {
        Run r;
        r.start();
        QPointer<GameScreen> screen = r.app.gameScreen();
        r.app.session()->state().x = 1;
        r.app.session()->state().y = 5;
        r.app.session()->state().floor = 2;  // the library: the wizard's box opens inside the refresh
        r.random.queueDraw(2, 10);           // and his lightning misses
        BoxAnswerer boxes;
        bool closedWhileOpen = true;
        boxes.whileOpen = [&] {
            QWidget* box = QApplication::activeModalWidget();
            screen->close();
            closedWhileOpen = screen->isHidden() || r.app.title().isVisible() ||
                              QApplication::activeModalWidget() != box || !box->isVisible();
        };
        screen->session().press(Button::LookAround);
        QTRY_VERIFY(!screen->session().screen().busy);
        QCOMPARE(boxes.messages.size(), 1);
        QVERIFY(!closedWhileOpen);

        const size_t from = r.log.size();
        screen->close();
        QCOMPARE(r.since(from), Log{"play /klavir.wav mode 1"});
        QVERIFY(r.app.title().isVisible());
        flushDeletions();
        QVERIFY(!screen);
        QVERIFY(!r.app.ended());
        QCOMPARE(r.app.session()->state().x, 1);  // the record survives the window
    }

    // Closed through its frame, the game is broken off, not ended: the title
    // offers it again, after the design's own controls; KRAJ ends it.
    void theFrameCloseKeepsTheNightForNastaviAndKrajEndsIt() {
        Run r(7);
        auto* nastavi = r.title<QPushButton>("Nastavi");
        QVERIFY(!nastavi->isVisible());
        r.start();
        QTest::mouseClick(r.game<QPushButton>("Command1"), Qt::LeftButton);  // north, to the gate
        QTRY_VERIFY(!r.app.session()->screen().busy);
        const std::string room = r.app.session()->screen().title;
        r.app.gameScreen()->close();
        flushDeletions();
        QVERIFY(r.app.title().isVisible());
        QVERIFY(nastavi->isVisible());
        QCOMPARE(nastavi->text(), QString("Nastavi"));
        QCOMPARE(nastavi->geometry(), QRect(672, 688, 137, 49));  // below IZLAZ, START's size
        QCOMPARE(nastavi->font().family(), r.title("Command1")->font().family());
        expectTabOrder(r.title("Command1"),
                       {"Command1", "Command2", "Check1", "Slider1", "Nastavi", "Pauza", "Opcije", "Command1"});

        QTest::mouseClick(nastavi, Qt::LeftButton);
        QTRY_VERIFY(r.app.gameScreen() && r.app.gameScreen()->isVisible());
        QCOMPARE(r.game<QLabel>("Label1")->text().toStdString(), room);
        QTest::mouseClick(r.game<QPushButton>("Command10"), Qt::LeftButton);
        flushDeletions();
        QVERIFY(r.app.title().isVisible());
        QVERIFY(!nastavi->isVisible());
    }

    void izlazAndTheTitleFrameCloseEndTheProgramAfterSilence() {
        for (bool throughFrame : {false, true}) {
            Run r;
            const int rc = r.runUntilEnd([&] {
                if (throughFrame)
                    r.app.title().close();
                else
                    QTest::mouseClick(r.title<QPushButton>("Command2"), Qt::LeftButton);
            });
            QCOMPARE(rc, 0);
            QVERIFY(r.app.ended());
            QCOMPARE(r.log.back(), std::string("play /nista.wav mode 1"));
            QVERIFY(r.app.title().isHidden());
            QVERIFY(!r.title<QTimer>("Timer1")->isActive());
        }
    }

    // A save the store could not carry out on its own thread is the last word:
    // said in a box, and the program ends once it is read.
    void aSaveThatFailedIsToldBeforeTheEnd() {
        class LateFailure final : public SaveStore {
        public:
            std::optional<std::string> read() override { return std::nullopt; }
            StoreTrouble write(std::string_view) override { return StoreTrouble::None; }
            void remove() override {}
            void keepAside() override {}
            StoreTrouble finish() override { return std::exchange(trouble_, StoreTrouble::None); }

        private:
            StoreTrouble trouble_ = StoreTrouble::Full;
        };
        Run r(7, std::make_unique<LateFailure>());
        r.start();
        QTest::mouseClick(r.game<QPushButton>("Command1"), Qt::LeftButton);  // north, to the gate
        QTRY_VERIFY(!r.app.session()->screen().busy);
        r.app.gameScreen()->close();
        flushDeletions();
        BoxAnswerer boxes;
        const int rc = r.runUntilEnd([&] { QTest::mouseClick(r.title<QPushButton>("Command2"), Qt::LeftButton); });
        QCOMPARE(rc, 0);
        QVERIFY(r.app.ended());
        QCOMPARE(boxes.messages, QStringList{"Igra nije sachuvana do kraja: nema mesta za chuvanje. Sledeci put se "
                                             "nastavlja ono shto je poslednje sachuvano."});
    }

    void vampiresKillClosesBothWindowsAndEndsTheProgram() {
        Run r;
        r.start();
        GameState& s = r.app.session()->state();
        s.vampire = Vampire::loose;
        s.x = 1;
        s.y = 2;
        s.floor = 0;
        BoxAnswerer boxes;
        const int rc = r.runUntilEnd([&] { QTest::mouseClick(r.game<QPushButton>("Command12"), Qt::LeftButton); });
        QCOMPARE(rc, 0);
        QCOMPARE(boxes.messages, (QStringList{"Vampir te napada!", "Vampir te savladao i ubio..."}));
        QVERIFY(r.app.ended());
        QVERIFY(r.app.session()->game()->ended());
        QVERIFY(r.app.gameScreen()->isHidden());
        QVERIFY(r.app.title().isHidden());
        QVERIFY(!r.title<QTimer>("Timer1")->isActive());
    }

    void pressesAndTheFrameCloseWhileStartsBoxIsOpenAreDropped() {
        Run r;
        BoxAnswerer boxes;
        bool pressed = false;
        boxes.whileOpen = [&] {
            pressed =
                accessiblePress(r.title<QPushButton>("Command1")) && accessiblePress(r.title<QPushButton>("Command2"));
            r.app.title().close();  // through the frame: IZLAZ
        };
        QTest::mouseClick(r.title<QPushButton>("Command1"), Qt::LeftButton);
        QTRY_VERIFY(r.app.gameScreen());
        QVERIFY(pressed);
        QCOMPARE(boxes.messages.size(), 2);  // one START, not two
        QVERIFY(!r.app.ended());
        QVERIFY(r.app.gameScreen() && r.app.gameScreen()->isVisible());
        QCOMPARE(std::count(r.log.begin(), r.log.end(), "play /nista.wav mode 1"), 0);
    }
};

QTEST_MAIN(AppTest)
#include "app_test.moc"
