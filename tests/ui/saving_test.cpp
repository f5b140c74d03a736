// The night kept in the windows: a game killed mid-play is continued from the
// title by "Nastavi" where it stood, and so is a game begun in the terminal.
// The program's runs are this test's own children (the same executable,
// playing as a player would), killed as a crash or a power cut kills.
#include "game/Design.h"
#include "store/SaveFile.h"
#include "support/Boxes.h"
#include "ui/App.h"
#include "ui/Texts.h"
#include "world/Rooms.h"

#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <cstring>

namespace {

const char* const kPlay = "--play";
const char* const kContinue = "--continue";

// What the windows show of the game, one line a thing, for the parent to compare.
void tell(App& app) {
    GameScreen* screen = app.gameScreen();
    std::printf(
        "room: %s\ncomposure: %d\n",
        qPrintable(screen->findChild<QLabel*>(qs(design::gameScreen.control(design::Part::RoomTitle).name))->text()),
        screen->findChild<QProgressBar*>(qs(design::gameScreen.control(design::Part::Composure).name))->value());
    std::fflush(stdout);
}

bool atRest(App& app) {
    const Session* session = app.session();
    if (!session) return false;
    const Screen& s = session->screen();
    return s.window == Screen::Window::Game && !s.busy && s.box.kind == Screen::Box::Kind::None && app.gameScreen() &&
           app.gameScreen()->isVisible();
}

// START, then a few moves by their buttons, each once the game rests; then,
// its save on the disk, it tells where it stands and plays on, the ambient
// timer live, until killed.
int play(App& app, SaveFile& file, int moves) {
    BoxAnswerer boxes;
    if (!QTest::qWaitFor([&] { return app.session() != nullptr; }, 5000)) return 2;
    QTest::mouseClick(app.title().findChild<QPushButton*>("Command1"), Qt::LeftButton);
    for (int i = 0; i < moves; ++i) {
        if (!QTest::qWaitFor([&] { return atRest(app); }, 20000)) return 3;
        const Screen& s = app.session()->screen();
        for (std::size_t m = 0; m < kMoveButtons; ++m)
            if (s.open[m]) {
                const auto name = qs(design::gameScreen.control(static_cast<Button>(m)).name);
                QTest::mouseClick(app.gameScreen()->findChild<QPushButton*>(name), Qt::LeftButton);
                break;
            }
    }
    if (!QTest::qWaitFor([&] { return atRest(app); }, 20000)) return 3;
    file.finish();
    tell(app);
    return QApplication::exec();
}

// The title offers the saved game; "Nastavi" opens it.
int continueSaved(App& app) {
    BoxAnswerer boxes;
    if (!QTest::qWaitFor([&] { return app.session() != nullptr; }, 5000)) return 2;
    auto* nastavi = app.title().findChild<QPushButton*>("Nastavi");
    if (!nastavi || !QTest::qWaitFor([&] { return nastavi->isVisible(); }, 2000)) {
        std::printf("no Nastavi\n");
        return 4;
    }
    QTest::mouseClick(nastavi, Qt::LeftButton);
    if (!QTest::qWaitFor([&] { return atRest(app); }, 20000)) return 3;
    tell(app);
    return 0;
}

struct Told {
    QString room;
    int composure = -1;
};

Told toldBy(const QByteArray& out) {
    Told told;
    for (const QByteArray& line : out.split('\n')) {
        if (line.startsWith("room: ")) told.room = QString::fromUtf8(line.mid(6));
        if (line.startsWith("composure: ")) told.composure = line.mid(11).toInt();
    }
    return told;
}

}  // namespace

class SavingTest : public QObject {
    Q_OBJECT

    QTemporaryDir state_;

    QProcessEnvironment environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_STATE_HOME", state_.path());
        env.insert("PULSE_SERVER", "unix:/nonexistent/pulse/native");
        return env;
    }

    // This executable as the program, in the given part.
    Told child(const char* part, bool killOnceTold) {
        QProcess p;
        p.setProcessEnvironment(environment());
        p.start(QCoreApplication::applicationFilePath(), {part});
        QByteArray out;
        const bool told = QTest::qWaitFor(
            [&] {
                out += p.readAllStandardOutput();
                return out.contains("composure: ") || p.state() == QProcess::NotRunning;
            },
            60000);
        if (killOnceTold) p.kill();  // SIGKILL: nothing of the program runs after it
        p.waitForFinished(10000);
        out += p.readAllStandardOutput();
        if (!told) qWarning("the child never told where it stands:\n%s", p.readAllStandardError().constData());
        return toldBy(out);
    }

    QString savedFile() const { return state_.path() + "/mrkodol/sachuvana-igra"; }

private slots:
    void init() { QDir(state_.path() + "/mrkodol").removeRecursively(); }

    void aGameKilledMidPlayIsContinuedWhereItStood() {
        const Told before = child(kPlay, true);
        QVERIFY(!before.room.isEmpty());
        QFile saved(savedFile());
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readLine().startsWith("mrkodol-save 1"));
        const Told after = child(kContinue, false);
        QCOMPARE(after.room, before.room);
        QCOMPARE(after.composure, before.composure);
    }

    // Begun in the terminal (its input no terminal: a new game, saved at
    // each rest), continued in the windows.
    void aTerminalGameContinuesInTheWindows() {
        QProcess terminal;
        terminal.setProcessEnvironment(environment());
        terminal.start(MRKODOL_TERMINAL_PROGRAM, {"--seme", "5", "--tezina", "3", "--bez-muzike"});
        terminal.write("sever\nsever\nsever\n");
        terminal.closeWriteChannel();
        QVERIFY(terminal.waitForFinished(60000));
        QCOMPARE(terminal.exitCode(), 0);
        const QString out = QString::fromUtf8(terminal.readAllStandardOutput());
        // The room the terminal showed last, and its composure.
        qsizetype last = -1;
        QString room;
        for (const Room& r : rooms::all())
            for (const RoomRule& rule : r) {
                const QString title = qs(rule.title) + "\n";
                if (const qsizetype at = out.lastIndexOf(title); at > last) {
                    last = at;
                    room = title.trimmed();
                }
            }
        const qsizetype composureAt = out.lastIndexOf("Prisebnost: ");
        QVERIFY2(last >= 0 && composureAt >= 0, qPrintable(out));
        const int composure = out.mid(composureAt + 12).section('/', 0, 0).toInt();

        const Told windows = child(kContinue, false);
        QCOMPARE(windows.room, room);
        QCOMPARE(windows.composure, composure);
    }

    // A new game with nothing saved: the title offers nothing to continue.
    void nothingSavedOffersNothing() {
        QVERIFY(!QFile::exists(savedFile()));
        QProcess p;
        p.setProcessEnvironment(environment());
        p.start(QCoreApplication::applicationFilePath(), {kContinue});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 4);
        QVERIFY(p.readAllStandardOutput().contains("no Nastavi"));
    }
};

int main(int argc, char* argv[]) {
    QApplication qtApp(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (argc > 1 && (std::strcmp(argv[1], kPlay) == 0 || std::strcmp(argv[1], kContinue) == 0)) {
        auto file = std::make_unique<SaveFile>();
        SaveFile& kept = *file;
        App app({}, {}, std::move(file));
        return std::strcmp(argv[1], kPlay) == 0 ? play(app, kept, 4) : continueSaved(app);
    }
    SavingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "saving_test.moc"
