// The pictures the game reads, the ones compiled into it, and the windows' faces.
#include "world/Pictures.h"
#include "Media.h"
#include "sound/MediaPath.h"
#include "support/PictureNames.h"
#include "support/Recording.h"
#include "ui/Fonts.h"
#include "ui/ScreenFixture.h"
#include "world/Rooms.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace {

// One picture's path, the format its reader must detect, and its size at design scale;
// checkWithTwin expects the twin at exactly twice this size.
struct Expected {
    QString path;
    QByteArray format;
    QSize size;
};

// Returns a null image when the detected format differs from the one asked for, so a file holding
// the right pixels in the wrong format fails the caller's null check just as an unreadable one
// does.
QImage readAs(const QString& path, const QByteArray& format) {
    QImageReader reader(path);
    if (reader.format() != format) return {};
    return reader.read();
}

// Table entries are string_views that need not end in a zero, so the length is passed explicitly.
QString fromTable(std::string_view path) { return QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())); }

// The twin painted at twice the size: "kapija@2x.jpg" beside "kapija.jpg".
QString twin(QString path) { return path.insert(path.lastIndexOf('.'), "@2x"); }

// Each picture and its twin decode in their format, the twin at twice the size.
void checkWithTwin(const Expected& e, const QString& path) {
    const QImage image = readAs(path, e.format);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), e.size);
    const QImage fine = readAs(twin(path), e.format);
    QVERIFY2(!fine.isNull(), qPrintable(twin(path)));
    QCOMPARE(fine.size(), e.size * 2);
}

// How far each pixel of one picture is from the same pixel of another: the
// differences of its three colour channels summed, 0 to 765.
std::vector<int> differences(const QImage& a, const QImage& b) {
    // Both pictures are compared as 32-bit RGB, so GIF palettes and JPEG data give comparable
    // channels. For example, (10,20,30) against (13,18,30) gives 3 + 2 + 0 = 5. Rows and columns
    // are taken from the first picture.
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    std::vector<int> out;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            out.push_back(std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                          std::abs(qBlue(p) - qBlue(q)));
        }
    return out;
}

// Mean difference per colour channel, 0 to 255.
double meanDifference(const QImage& a, const QImage& b) {
    const std::vector<int> d = differences(a, b);
    // Dividing by three times the pixel count turns the per-pixel sums into a mean per channel: a
    // single pixel with a sum of 6 gives 2.
    return std::accumulate(d.begin(), d.end(), 0.0) / (3.0 * static_cast<double>(d.size()));
}

QImage resized(const QImage& image, QSize size) {
    // Smooth scaling that ignores the aspect ratio, so the result is exactly the size asked for.
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Share of pixels whose colour differs clearly between two pictures.
double changedShare(const QImage& a, const QImage& b) {
    const std::vector<int> d = differences(a, b);
    // A pixel counts as changed only when its three channel differences sum to more than 60. A
    // shift of 20 in every channel sums to exactly 60 and is not counted.
    return static_cast<double>(std::count_if(d.begin(), d.end(), [](int v) { return v > 60; })) /
           static_cast<double>(d.size());
}

// The table's paths go into a set, so duplicates collapse and the comparison with the painted
// files ignores order.
std::set<QString> namedInTheTable() {
    std::set<QString> paths;
    for (const std::string& path : picturesNamed()) paths.insert(QString::fromStdString(path));
    return paths;
}

}  // namespace

class MediaTest : public QObject {
    Q_OBJECT

private slots:
    void everyPictureTheGameNamesDecodesAtItsSize() {
        std::set<std::string> rooms;
        for (const Room& room : rooms::all())
            for (const RoomRule& rule : room) rooms.insert(std::string(rule.picture));
        QCOMPARE(rooms.size(), size_t{26});
        std::vector<Expected> expected;
        for (const std::string& p : rooms) expected.push_back({QString::fromStdString(p), "jpeg", {745, 609}});
        // Portrait frames are numbered from 1 up to kPortraitFrames inclusive.
        for (int i = 1; i <= picture::kPortraitFrames; ++i)
            expected.push_back({QString::fromStdString(picture::portraitFrame(i)), "gif", {329, 481}});
        for (std::string_view face : {picture::scare, picture::startled, picture::madFace})
            expected.push_back({fromTable(face), "gif", {329, 481}});
        for (const Expected& e : expected) {
            checkWithTwin(e, mediaPath(e.path.toStdString()));
            // A failed check inside checkWithTwin only leaves that helper, so the loop stops here
            // at the first failure instead of piling up more.
            if (QTest::currentTestFailed()) return;
        }
    }

    // The generator paints every picture of the table under its path, each
    // with its twin, and nothing else but the desktop's icons.
    void theGeneratorPaintsThePicturesOfTheTableAndNoOthers() {
        const std::set<QString> table = namedInTheTable();
        // The table must hold 26 + 12 + 6 = 44 distinct paths.
        QCOMPARE(table.size(), size_t{26 + 12 + 6});
        std::set<QString> painted, twins;
        for (const MediaFile& f : pictureFiles()) {
            // The desktop icons are PNGs under /dizajn/ikona. They have no twins and are not in
            // the table, so they are left out of both sets.
            if (f.relPath.startsWith("/dizajn/ikona") && f.relPath.endsWith(".png")) continue;
            (f.relPath.contains("@2x") ? twins : painted).insert(f.relPath);
        }
        for (const QString& path : table) QVERIFY2(painted.count(path), qPrintable(path + " is not painted"));
        for (const QString& path : painted) QVERIFY2(table.count(path), qPrintable(path + " is not in the table"));
        // Equal counts, plus a twin for every painted file, make the pairing one to one with no
        // stray twins.
        QCOMPARE(twins.size(), painted.size());
        for (const QString& path : painted) QVERIFY2(twins.count(twin(path)), qPrintable(path + " has no twin"));
    }

    void designPicturesAreCompiledInAtTheirDesignSizes() {
        // Paths beginning with :/ are read from Qt's compiled-in resources, not from the media
        // folder.
        const Expected design[] = {
            {":/dizajn/Form1.jpg", "jpeg", {640, 480}}, {":/dizajn/Image1.jpg", "jpeg", {418, 380}},
            {":/dizajn/Image2.gif", "gif", {329, 481}}, {":/dizajn/dooh.gif", "gif", {300, 375}},
            {":/dizajn/crb.gif", "gif", {132, 226}},    {":/dizajn/rampir.gif", "gif", {249, 530}},
        };
        for (const Expected& e : design) {
            checkWithTwin(e, e.path);
            if (QTest::currentTestFailed()) return;
        }
        const Expected icons[] = {{":/dizajn/ikona16.png", "png", {16, 16}},
                                  {":/dizajn/ikona256.png", "png", {256, 256}}};
        // The icons are checked for size only; no twin is looked for.
        for (const Expected& e : icons) QCOMPARE(readAs(e.path, e.format).size(), e.size);
    }

    // A twin is the same picture painted again at twice the size: shrunk, it
    // matches its design-size file; and it holds detail that blowing up the
    // design-size file would not give.
    void twinsShowTheSamePictureInFinerDetail() {
        QStringList paths = {":/dizajn/Form1.jpg", ":/dizajn/dooh.gif", ":/dizajn/rampir.gif"};
        for (const QString& name : QDir(mediaPath("/resursi")).entryList({"*.jpg", "*.gif"}, QDir::Files))
            if (!name.contains("@2x")) paths << mediaPath("/resursi/" + name.toStdString());
        // Three design pictures plus every non-twin JPEG or GIF in /resursi, 41 in all.
        QCOMPARE(paths.size(), 3 + 26 + 12);
        for (const QString& path : paths) {
            const QImage design(path), fine(twin(path));
            QVERIFY2(!design.isNull() && fine.size() == design.size() * 2, qPrintable(path));
            // Compared smaller still, where the ghost's dithered edges even out.
            const QSize small = design.size() / 4;
            // Shrunk to a quarter of design size, the two must nearly match: a mean channel
            // difference under 2.5, or under 8 for paths containing dooh.
            const double same = meanDifference(resized(fine, small), resized(design, small));
            const QImage blownUp = resized(design, fine.size());
            // Detail is measured as what a trip down to design size and back up destroys. A
            // blown-up design picture has little above design resolution to lose, so the twin must
            // lose more than 1.5 times as much.
            const double ownDetail = meanDifference(fine, resized(resized(fine, design.size()), fine.size()));
            const double blownUpDetail = meanDifference(blownUp, resized(resized(blownUp, design.size()), fine.size()));
            QVERIFY2(same < (path.contains("dooh") ? 8 : 2.5), qPrintable(path));
            QVERIFY2(ownDetail > 1.5 * blownUpDetail, qPrintable(path));
        }
    }

    void monstersLetTheRoomShowAroundThem() {
        for (const char* name : {":/dizajn/dooh.gif", ":/dizajn/crb.gif", ":/dizajn/rampir.gif"}) {
            // Converted to ARGB32 so every pixel carries an alpha value to test, whatever the
            // GIF's palette.
            const QImage image = QImage(name).convertToFormat(QImage::Format_ARGB32);
            QVERIFY2(!image.isNull(), name);
            long clear = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) clear += qAlpha(image.pixel(x, y)) == 0;
            const double share = static_cast<double>(clear) / (image.width() * image.height());
            // Transparent round the figure, and still mostly a figure.
            QVERIFY2(share > 0.1 && share < 0.8, name);
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        }
    }

    void statePairsShowOneRoomWithAPlainDifference() {
        // Each pair shows the same room before and after an action.
        const std::string_view pairs[][2] = {{picture::diningRoomDaggerOnPlate, picture::diningRoomDaggerTaken},
                                             {picture::bathroomTubFull, picture::bathroomTubDrained},
                                             {picture::gallowsMonkHanging, picture::gallowsRopeCut},
                                             {picture::cryptClosed, picture::cryptSlabMoved}};
        for (const auto& pair : pairs) {
            const QImage a(mediaPath(pair[0])), b(mediaPath(pair[1]));
            const double share = changedShare(a, b);
            // For a 745 by 609 picture (453705 pixels), more than about 907 and fewer than about
            // 158797 pixels must change clearly.
            QVERIFY2(share > 0.002 && share < 0.35, pair[0].data());
        }
    }

    void paintingAgainGivesTheSameBytes() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString frame = QString::fromStdString(picture::portraitFrame(1));
        // Only these four files are painted again: a room picture, the first portrait frame, its
        // twin and the ghost. Entries of pictureFiles outside this set are skipped.
        const std::set<QString> chosen = {fromTable(picture::pier), frame, twin(frame), fromTable(picture::ghost)};
        for (const MediaFile& f : pictureFiles()) {
            if (!chosen.count(f.relPath)) continue;
            const QString again = dir.path() + "/" + QFileInfo(f.relPath).fileName();
            // Each chosen file is painted again into the temporary folder and must match the built
            // file byte for byte, so the generator gives the same bytes on every run.
            QVERIFY(f.make(again));
            QFile built(mediaPath(f.relPath.toStdString())), fresh(again);
            QVERIFY(built.open(QIODevice::ReadOnly) && fresh.open(QIODevice::ReadOnly));
            QVERIFY2(built.readAll() == fresh.readAll(), qPrintable(f.relPath));
        }
    }

    // A player's game, an installed copy and a web server's worker all read
    // them: every picture, sound and face, as the generator writes it and as
    // the build lays it out, readable by all.
    void everyMediaFileIsReadableByAll() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const std::vector<MediaFile> pictures = pictureFiles();
        const auto gif = std::find_if(pictures.begin(), pictures.end(),
                                      [](const MediaFile& f) { return f.relPath.endsWith(".gif"); });
        QVERIFY(gif != pictures.end());
        const QString fresh = dir.path() + "/fresh.gif";
        // A GIF painted here shows the permissions the generator gives a new file, besides those
        // of the files the build laid out.
        QVERIFY(gif->make(fresh));
        QStringList files = {fresh};
        const QDir top(mediaFolder());
        for (const char* folder : {"resursi", "dizajn", "zvuk", "fonts"}) {
            QVERIFY2(top.exists(folder), folder);
            // Others need the execute bit on each folder to reach the files inside it.
            QVERIFY2(QFile::permissions(top.filePath(folder)) & QFileDevice::ExeOther, folder);
            for (const QString& name : QDir(top.filePath(folder)).entryList(QDir::Files))
                files << top.filePath(folder) + "/" + name;
        }
        for (const QString& name : top.entryList({"*.wav"}, QDir::Files)) files << top.filePath(name);
        QVERIFY(files.size() > 100);
        // The group and other read bits must both be set; either one alone fails.
        for (const QString& file : files)
            QVERIFY2((QFile::permissions(file) & (QFileDevice::ReadGroup | QFileDevice::ReadOther)) ==
                         (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                     qPrintable(file));
    }

    void windowsGetTheBundledFaces() {
        ScreenFixture f;
        GameScreen& screen = f.screen;
        struct Case {
            const char* control;
            const char* family;
        } cases[] = {
            {"Label4", "Jolly Lodger"},   {"Label1", "Blankenburg_UNZ1A"}, {"Label2", "Comic Neue"},
            {"Command1", "Jolly Lodger"}, {"Command12", "Jolly Lodger"},   {"ranac", "Jolly Lodger"},
        };
        for (const Case& c : cases) {
            auto* w = screen.findChild<QWidget*>(c.control);
            QVERIFY2(w, c.control);
            // QFontInfo reports the family actually matched, so a face that failed to load and
            // fell back to another font fails the comparison.
            QCOMPARE(QFontInfo(w->font()).family(), QString(c.family));
        }
        // The design faces are matched only by the start of the family name they resolve to.
        QVERIFY(QFontInfo(designFont(Face::BookmanOldStyle, 12, 600)).family().startsWith("URW Bookman"));
        QVERIFY(QFontInfo(designFont(Face::Modern, 14.25)).family().startsWith("Nimbus Sans Narrow"));
    }
};

QTEST_MAIN(MediaTest)
#include "pictures_test.moc"
