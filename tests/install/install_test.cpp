// Broken and odd installs: a copy of the program's folder with one media file
// removed, or cut to half its size, for every file in turn; the folder under
// a path with blanks and non-ASCII letters; reached through a symbolic link.
// Each copy runs install_player (the real screens, the real sound layer, no
// sound server at all), which must play the walkthrough to the escape.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

#include <algorithm>
#include <deque>
#include <memory>

namespace {

struct Install {
    QString what;
    QString folder;  // where install_player is started from
    QStringList arguments = {};
};

// Players at once: each sits out ten seconds of waited door sounds on a few
// tenths of a second of work, so far more than the cores.
constexpr int kParallel = 16;
constexpr int kPlayerLimitMs = 90000;

QString buildDir() { return QCoreApplication::applicationDirPath(); }

// Every media file, relative to the program's folder, as the game names it.
QStringList mediaFiles() {
    QStringList files;
    for (const QString& dir : {QString("/resursi"), QString("/zvuk")}) {
        QDirIterator it(buildDir() + dir, QDir::Files);
        while (it.hasNext()) files << dir + "/" + QFileInfo(it.next()).fileName();
    }
    for (const QString& wav : QDir(buildDir()).entryList({"*.wav"}, QDir::Files)) files << "/" + wav;
    files.sort();
    return files;
}

enum class Breakage { None, Removed, Truncated };

// A copy of the program's folder; its intact files are hard links, cheap and
// never written through.
bool makeInstall(const QString& folder, const QString& broken, Breakage how) {
    QDir().mkpath(folder + "/resursi");
    QDir().mkpath(folder + "/zvuk");
    QStringList files = mediaFiles();
    files << "/install_player";
    for (const QString& f : files) {
        if (f == broken && how == Breakage::Removed) continue;
        if (f == broken && how == Breakage::Truncated) {
            QFile in(buildDir() + f);
            QFile out(folder + f);
            if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) return false;
            out.write(in.read(in.size() / 2));
            continue;
        }
        if (::link(QFile::encodeName(buildDir() + f).constData(), QFile::encodeName(folder + f).constData()) != 0)
            return false;
    }
    return true;
}

// The end of what a player wrote: its own verdict comes last, after Qt's
// warnings, and a sanitizer's report ends in its summary.
QString lastLines(const QByteArray& err) {
    const QStringList lines = QString::fromLocal8Bit(err).trimmed().split('\n');
    return lines.mid(std::max<qsizetype>(0, lines.size() - 8)).join('\n');
}

// QtTest cuts a long message short: each failure goes out whole first, and
// the verdict names the installs.
QString told(const QStringList& failures) {
    QStringList names;
    for (const QString& failure : failures) {
        qWarning().noquote() << failure;
        names << failure.section(':', 0, 0);
    }
    return names.join(", ");
}

// Runs the player in every install, a few at a time; what went wrong, per install.
QStringList playAll(const QList<Install>& installs) {
    QStringList failures;
    std::deque<Install> waiting(installs.begin(), installs.end());
    int running = 0;
    QEventLoop loop;
    std::function<void()> startNext = [&] {
        while (running < kParallel && !waiting.empty()) {
            const Install install = waiting.front();
            waiting.pop_front();
            auto* p = new QProcess(&loop);
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("QT_QPA_PLATFORM", "offscreen");
            env.insert("PULSE_SERVER", "unix:/nonexistent/pulse/native");  // no sound server at all
            p->setProcessEnvironment(env);
            p->setWorkingDirectory(install.folder);
            auto* limit = new QTimer(p);
            limit->setSingleShot(true);
            QObject::connect(limit, &QTimer::timeout, p, &QProcess::kill);
            QObject::connect(p, &QProcess::finished, p, [&, p, install](int code, QProcess::ExitStatus status) {
                if (status != QProcess::NormalExit || code != 0)
                    failures << install.what + ": " +
                                    (status == QProcess::NormalExit ? lastLines(p->readAllStandardError())
                                                                    : "crashed or hung");
                p->deleteLater();
                --running;
                startNext();
                if (running == 0) loop.quit();
            });
            ++running;
            p->start(install.folder + "/install_player", install.arguments);
            limit->start(kPlayerLimitMs);
        }
    };
    startNext();
    if (running > 0) loop.exec();
    return failures;
}

}  // namespace

class InstallTest : public QObject {
    Q_OBJECT

private slots:
    void everyMediaFileRemovedOrCutInTurn() {
        QTemporaryDir root(buildDir() + "/installs-XXXXXX");
        QVERIFY(root.isValid());
        const QStringList files = mediaFiles();
        QVERIFY2(files.size() >= 40, qPrintable(QString("only %1 media files").arg(files.size())));
        QList<Install> installs;
        int n = 0;
        for (const QString& f : files) {
            // The twins painted at twice the size are read only above 100%,
            // never by these copies; scaling_test breaks one instead.
            if (f.contains("@2x")) continue;
            for (Breakage how : {Breakage::Removed, Breakage::Truncated}) {
                const Install install{f + (how == Breakage::Removed ? " removed" : " cut in half"),
                                      root.path() + "/" + QString::number(++n)};
                QVERIFY2(makeInstall(install.folder, f, how), qPrintable(install.what));
                installs << install;
            }
        }
        const QStringList failures = playAll(installs);
        QVERIFY2(failures.isEmpty(), qPrintable(told(failures)));
    }

    void oddFoldersPlayToo() {
        QTemporaryDir root(buildDir() + "/installs-XXXXXX");
        QVERIFY(root.isValid());
        const QString intact = root.path() + "/intact";
        const QString odd =
            root.path() + QString::fromUtf8("/Moje igre/Mrkodol \u010d\u0161\u017e\u0111 \u00e9\u00df \u0416");
        QVERIFY(makeInstall(intact, {}, Breakage::None));
        QVERIFY(makeInstall(odd, {}, Breakage::None));
        QVERIFY(QFile::link(intact, root.path() + "/linked"));
        // Whole copies: each must also have found every file it used.
        const QStringList failures = playAll({{"intact", intact, {"--all-media"}},
                                              {"blanks and non-ASCII letters", odd, {"--all-media"}},
                                              {"through a symbolic link", root.path() + "/linked", {"--all-media"}}});
        QVERIFY2(failures.isEmpty(), qPrintable(told(failures)));
    }
};

QTEST_GUILESS_MAIN(InstallTest)
#include "install_test.moc"
