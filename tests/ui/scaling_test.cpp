// The windows at other sizes and screen scales: the game screen resized and
// full screen, both windows at the scale the test runs under (CTest runs it
// at 100% and again at QT_SCALE_FACTOR=2), and the pictures painted at twice
// the size found where they are wanted.
#include "Languages.h"
#include "ScreenFixture.h"
#include "text/Text.h"
#include "ui/PictureLabel.h"
#include "ui/Texts.h"
#include "ui/TitleScreen.h"
#include "world/Rooms.h"
#include "world/Sounds.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <map>

namespace {

struct Fixture : ScreenFixture {
    Fixture() { screen.findChild<QTimer*>("Timer1")->stop(); }
};

// Every control of the design, by name: its box in the window's coordinates.
using Boxes = std::map<QString, QRect>;

const char* const kControls[] = {"Picture1", "Image2",   "sc",        "ranac",    "Command10", "Command1",
                                 "Command2", "Command3", "Command4",  "Command5", "Command6",  "Command7",
                                 "Command8", "Command9", "Command12", "Label4",   "dooh",      "crb",
                                 "rampir",   "Image1",   "Label1",    "Label2"};

QWidget* control(QWidget& window, const char* name) {
    auto* w = window.findChild<QWidget*>(name);
    if (!w) qFatal("no control %s", name);
    return w;
}

Boxes boxes(QWidget& window) {
    Boxes out;
    for (const char* name : kControls) {
        QWidget* w = control(window, name);
        out[name] = QRect(w->mapTo(&window, QPoint(0, 0)), w->size());
    }
    return out;
}

bool captionFits(QWidget* w) {
    auto* button = qobject_cast<QPushButton*>(w);
    return !button || button->fontMetrics().horizontalAdvance(button->text()) + 4 <= button->width();
}

// The design as the window shows it at 950 by 768, from a window of its own,
// and the buttons whose captions fit there.
struct Design {
    Boxes boxes;
    QStringList captionsFit;
};

const Design& designed() {
    static const Design design = [] {
        Fixture f;
        Design d{boxes(f.screen), {}};
        for (const char* name : kControls)
            if (captionFits(control(f.screen, name))) d.captionsFit << name;
        return d;
    }();
    return design;
}

// A box of the design's size as the window lays it out at `size`.
QRect scaled(const QRect& was, QSize size) {
    const double scale = std::min(size.width() / 950.0, size.height() / 768.0);
    const QPoint letterbox((size.width() - qRound(950 * scale)) / 2, (size.height() - qRound(768 * scale)) / 2);
    return QRect(letterbox.x() + qRound(was.left() * scale), letterbox.y() + qRound(was.top() * scale),
                 qRound(was.width() * scale), qRound(was.height() * scale));
}

// Within a pixel on every side.
bool near(const QRect& box, const QRect& expected) {
    for (int d : {box.left() - expected.left(), box.top() - expected.top(), box.width() - expected.width(),
                  box.height() - expected.height()})
        if (std::abs(d) > 1) return false;
    return true;
}

}  // namespace

class ScalingTest : public QObject {
    Q_OBJECT

    // The game screen laid out for its size: the whole design, scaled by one
    // factor that fits it, centred, every control inside the window, the same
    // controls overlapping as in the design, faces scaled alike, and the room
    // picture read from its twin wherever it is shown larger than designed.
    static void checkLayout(GameScreen& screen) {
        const QSize size = screen.size();
        const double scale = std::min(size.width() / 950.0, size.height() / 768.0);
        const QSize used = QSize(qRound(950 * scale), qRound(768 * scale));
        const QRect letterbox(QPoint((size.width() - used.width()) / 2, (size.height() - used.height()) / 2), used);
        // One side of the design fills the window.
        QVERIFY(used.width() == size.width() || used.height() == size.height());

        const Boxes now = boxes(screen);
        for (const auto& [name, box] : now) {
            const QRect was = designed().boxes.at(name);
            QVERIFY2(letterbox.contains(box), qPrintable(name));
            // Scaled alike across and down: the aspect is kept.
            QVERIFY2(near(box, scaled(was, size)),
                     qPrintable(QString("%1 at %2x%3").arg(name).arg(size.width()).arg(size.height())));
            for (const auto& [other, otherBox] : now)
                if (other > name && box.intersects(otherBox))
                    QVERIFY2(was.intersects(designed().boxes.at(other)), qPrintable(name + " and " + other));
            if (designed().captionsFit.contains(name))
                QVERIFY2(captionFits(control(screen, qPrintable(name))), qPrintable(name));
        }

        const double points = control(screen, "Command1")->font().pointSizeF();
        QVERIFY2(std::abs(points - 11.25 * scale) < 0.01, qPrintable(QString::number(points)));
        QVERIFY(std::abs(control(screen, "Label4")->font().pointSizeF() - 36 * scale) < 0.01);

        const QPixmap room = qobject_cast<QLabel*>(control(screen, "Image1"))->pixmap();
        const bool larger = scale * screen.devicePixelRatioF() > 1;
        QCOMPARE(room.size(), larger ? QSize(1490, 1218) : QSize(745, 609));
    }

private slots:
    void gameScreenScalesToItsWindow_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("design") << QSize(950, 768);
        QTest::newRow("wider") << QSize(1600, 900);
        QTest::newRow("taller") << QSize(700, 1100);
        QTest::newRow("odd") << QSize(1237, 611);
        QTest::newRow("smallest") << QSize(475, 384);
    }

    void gameScreenScalesToItsWindow() {
        QFETCH(QSize, size);
        Fixture f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.screen));
        f.screen.resize(size);
        QTRY_COMPARE(f.screen.size(), size);
        checkLayout(f.screen);
        if (size == QSize(950, 768)) QVERIFY(boxes(f.screen) == designed().boxes);
    }

    void f11FillsTheScreenAndGivesItBack() {
        Fixture f;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f.screen));
        QTest::keyClick(&f.screen, Qt::Key_F11);
        QTRY_VERIFY(f.screen.isFullScreen());
        QTRY_COMPARE(f.screen.size(), f.screen.screen()->size());
        checkLayout(f.screen);

        QTest::keyClick(&f.screen, Qt::Key_F11);
        QTRY_VERIFY(!f.screen.isFullScreen());
        QTRY_COMPARE(f.screen.size(), QSize(950, 768));
        QVERIFY(boxes(f.screen) == designed().boxes);
        checkLayout(f.screen);
    }

    // At the design size every button's caption shows whole, in each language:
    // where one is too wide for its face, the face shrinks; it is never cut.
    void everyCaptionFitsInEachLanguage_data() { addLanguageRows(); }

    void everyCaptionFitsInEachLanguage() {
        QFETCH(QString, language);
        const InLanguage speaking(language);
        QVERIFY(speaking.chosen());
        Fixture f;
        TitleScreen title;
        for (QWidget* window : {static_cast<QWidget*>(&f.screen), static_cast<QWidget*>(&title)}) {
            const auto buttons = window->findChildren<QPushButton*>();
            QVERIFY(buttons.size() >= 2);
            for (QPushButton* button : buttons)
                QVERIFY2(captionFits(button), qPrintable(button->objectName() + ": " + button->text() + " at " +
                                                         QString::number(button->font().pointSizeF())));
        }
    }

    // At twice the design's text size the room's words, the backpack and a
    // sound's caption are twice as large and show whole, wrapped or
    // scrolled, never cut nor over another control, in each language and at
    // three sizes of the window; back at the design's, the screen is as
    // designed.
    void twiceTheTextIsNeverCut_data() { addLanguageRows(); }

    void twiceTheTextIsNeverCut() {
        QFETCH(QString, language);
        const InLanguage speaking(language);
        QVERIFY(speaking.chosen());
        Fixture f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.screen));
        // The monsters at rest, every room without a strike; every thing carried.
        f.state.wizardDead = 1;
        f.state.vampire = Vampire::destroyed;
        f.state.candlestick.carried = true;
        for (Item* item : {&f.state.matches, &f.state.dagger, &f.state.axe, &f.state.shovel, &f.state.goblet,
                           &f.state.map, &f.state.rope, &f.state.boat, &f.state.key, &f.state.medallion, &f.state.bible,
                           &f.state.scroll, &f.state.ring, &f.state.treasure, &f.state.painting, &f.state.compass})
            item->carried = true;
        auto* title = qobject_cast<QLabel*>(control(f.screen, "Label1"));
        auto* description = qobject_cast<QLabel*>(control(f.screen, "Label2"));
        auto* backpack = qobject_cast<QListWidget*>(control(f.screen, "ranac"));
        auto* caption = f.screen.findChild<QLabel*>("titl");
        const double designedSize = description->font().pointSizeF();
        const auto on = [&](const QWidget* w) { return QRect(w->mapTo(&f.screen, QPoint()), w->size()); };
        QString longest;  // the longest of the sounds' captions
        for (const SoundFile& sound : sound::all)
            if (!sound.caption.empty() && translated(sound.caption).size() > longest.size())
                longest = translated(sound.caption);

        f.session.setOptions(PlayerOptions{.textSize = PlayerOptions::kLargestText});
        QCOMPARE(description->font().pointSizeF(), 2 * designedSize);
        auto* words = f.screen.findChild<QScrollArea*>();
        QVERIFY(words && words->isAncestorOf(description) && words->isAncestorOf(title));
        for (const QSize size : {QSize(950, 768), QSize(1600, 900), QSize(475, 384)}) {
            caption->setText(longest);
            f.screen.resize(size);
            QTRY_COMPARE(f.screen.size(), size);
            const double scale = std::min(size.width() / 950.0, size.height() / 768.0);
            const QString where = QString(" at %1x%2").arg(size.width()).arg(size.height());
            QVERIFY(std::abs(title->font().pointSizeF() - 2 * 15.75 * scale) < 0.01);
            QVERIFY(std::abs(backpack->font().pointSizeF() - 2 * design::gameScreen.control("ranac").points * scale) <
                    0.01);
            // The words where the design has the title and the description,
            // over nothing the design does not have them over.
            const QRect wordsDesigned = designed().boxes.at("Label1") | designed().boxes.at("Label2");
            QVERIFY2(near(on(words), scaled(wordsDesigned, size)), qPrintable(where));
            for (const auto& [name, box] : boxes(f.screen))
                if (name != "Label1" && name != "Label2" && control(f.screen, qPrintable(name))->isVisible() &&
                    box.intersects(on(words)))
                    QVERIFY2(designed().boxes.at(name).intersects(wordsDesigned),
                             qPrintable(name + " under the room's words" + where));
            // The caption at twice its size, wrapped, on the room's picture.
            QVERIFY(std::abs(caption->font().pointSizeF() - 2 * designedSize * scale) < 0.01);
            const QRect said = caption->fontMetrics().boundingRect(caption->rect(), Qt::TextWordWrap | Qt::AlignCenter,
                                                                   caption->text());
            QVERIFY2(caption->rect().contains(said), qPrintable(caption->text() + where));
            QVERIFY2(on(control(f.screen, "Image1")).contains(on(caption)), qPrintable(where));

            for (const Room& room : rooms::all()) {
                f.state.x = room.at().x;
                f.state.y = room.at().y;
                f.state.floor = room.at().floor;
                f.game().runRefresh();
                QCOMPARE(title->text(), qs(f.described().title));
                QCoreApplication::sendPostedEvents();  // the words' layout
                for (QLabel* label : {title, description}) {
                    const QRect need = label->fontMetrics().boundingRect(QRect(QPoint(), label->size()),
                                                                         Qt::TextWordWrap, label->text());
                    QVERIFY2(label->rect().contains(need), qPrintable(label->text() + where));
                }
                // Scrolled to its foot, the last line shows; nothing lies beyond its sides.
                const int below = words->widget()->height() - words->viewport()->height();
                QCOMPARE(words->verticalScrollBar()->maximum(), std::max(0, below));
                QVERIFY2(words->widget()->width() <= words->viewport()->width(), qPrintable(title->text() + where));
            }
            QCOMPARE(backpack->count(), 17);
            for (int line = 0; line < backpack->count(); ++line) {
                const QListWidgetItem* item = backpack->item(line);
                const QRect need = backpack->fontMetrics().boundingRect(
                    QRect(0, 0, backpack->viewport()->width(), 1 << 16), Qt::TextWordWrap, item->text());
                const QRect shown = backpack->visualItemRect(item);
                QVERIFY2(shown.height() >= need.height() && shown.width() >= need.width(),
                         qPrintable(item->text() + where));
            }
            // The last line is reached by scrolling; a word wider than the
            // list (at the smallest window) across as well.
            backpack->scrollToItem(backpack->item(16));
            const QRect last = backpack->visualItemRect(backpack->item(16));
            const QRect view = backpack->viewport()->rect();
            QVERIFY2(last.top() >= 0 && last.bottom() <= view.bottom(), qPrintable(where));
            QVERIFY2(last.width() <= view.width() ||
                         backpack->horizontalScrollBar()->maximum() >= last.width() - view.width(),
                     qPrintable(QString("%1 wide in %2").arg(last.width()).arg(view.width()) + where));
        }

        f.screen.resize(950, 768);
        QTRY_COMPARE(f.screen.size(), QSize(950, 768));
        f.session.setOptions(PlayerOptions{});
        QCOMPARE(description->font().pointSizeF(), designedSize);
        QVERIFY(!f.screen.findChild<QScrollArea*>());
        QVERIFY(boxes(f.screen) == designed().boxes);
    }

    // A caption too long for its button at any size shrinks the face to fit.
    void aLongCaptionShrinksItsFace() {
        Fixture f;
        auto* look = qobject_cast<QPushButton*>(control(f.screen, "Command12"));
        look->setText("Look around the room once more");
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.screen));
        for (const QSize size : {QSize(950, 768), QSize(1600, 900), QSize(475, 384)}) {
            f.screen.resize(size);
            QTRY_COMPARE(f.screen.size(), size);
            QVERIFY2(captionFits(look), qPrintable(QString::number(look->font().pointSizeF())));
            const double scale = std::min(size.width() / 950.0, size.height() / 768.0);
            QVERIFY(look->font().pointSizeF() < 9.75 * scale);
        }
    }

    // The title screen keeps its design size; at a screen scale above 100% its
    // photograph comes from the twin.
    void titleScreenKeepsItsSizeAndTakesTheFinerPhotograph() {
        TitleScreen title;
        title.show();
        QVERIFY(QTest::qWaitForWindowExposed(&title));
        QCOMPARE(title.size(), QSize(947, 768));
        const QPixmap photo = title.findChild<QLabel*>("Image1")->pixmap();
        QCOMPARE(photo.size(), title.devicePixelRatioF() > 1 ? QSize(1280, 960) : QSize(640, 480));
    }

    // A picture control reads the twin only when it shows the picture larger
    // than designed, and the design-size file when the twin is missing or broken.
    void picturesFallBackToTheDesignSizeFile_data() {
        QTest::addColumn<QByteArray>("twin");  // what lies in the twin's place
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("twin, shown at design size") << QByteArray("good") << 1.0 << QSize(8, 6);
        QTest::newRow("twin, shown larger") << QByteArray("good") << 1.5 << QSize(16, 12);
        QTest::newRow("no twin") << QByteArray() << 2.0 << QSize(8, 6);
        QTest::newRow("broken twin") << QByteArray("not a picture") << 2.0 << QSize(8, 6);
    }

    void picturesFallBackToTheDesignSizeFile() {
        QFETCH(QByteArray, twin);
        QFETCH(qreal, scale);
        QFETCH(QSize, shown);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QImage design(8, 6, QImage::Format_RGB32);
        design.fill(Qt::red);
        QVERIFY(design.save(dir.filePath("kapija.jpg")));
        if (twin == "good") {
            QImage fine(16, 12, QImage::Format_RGB32);
            fine.fill(Qt::red);
            QVERIFY(fine.save(dir.filePath("kapija@2x.jpg")));
        } else if (!twin.isEmpty()) {
            QFile broken(dir.filePath("kapija@2x.jpg"));
            QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write(twin) == twin.size());
        }
        PictureLabel picture;
        picture.setScale(scale);
        picture.loadFile(dir.filePath("kapija.jpg"));
        QCOMPARE(picture.pixmap().size(), shown);
        // Shown at design size again, it goes back to the design-size file.
        picture.setScale(1);
        QCOMPARE(picture.pixmap().size(), QSize(8, 6));
    }
};

QTEST_MAIN(ScalingTest)
#include "scaling_test.moc"
