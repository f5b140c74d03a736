// Where a machine has the face a window was drawn with, the window shows it
// rather than our stand-in. No such face is free to ship, so the test makes
// one: a bundled font whose name table is rewritten to the design's family.
#include "ui/Fonts.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QtEndian>
#include <QtTest>

namespace {

// Appends v big-endian, high byte first, the order every integer in a font file uses; 0x0409 goes
// in as 0x04 then 0x09.
void putU16(QByteArray& out, quint16 v) {
    const char bytes[2] = {static_cast<char>(v >> 8), static_cast<char>(v & 0xff)};
    out.append(bytes, 2);
}

// The font with a new name table naming the family `family` (Windows, English),
// laid after the other tables; the old one is left where it was, unreferenced.
QByteArray renamed(QByteArray font, const QString& family) {
    // Anything shorter than the 12-byte header cannot hold a table count, so an empty result tells
    // the test the font was unusable.
    if (font.size() < 12) return {};
    const quint16 tables = qFromBigEndian<quint16>(font.constData() + 4);
    for (int i = 0; i < tables; ++i) {
        // Table records follow the header at 16 bytes each (tag, checksum, offset, length); the
        // third starts at 12 + 2 * 16 = 44.
        const int record = 12 + 16 * i;
        if (record + 16 > font.size()) return {};
        if (font.mid(record, 4) != "name") continue;

        const QString style = "Regular";
        // These pair with OpenType name IDs 1, 2, 4 and 6: family, subfamily, full name and
        // PostScript name, the last without spaces, e.g. "ComicSansMS-Regular".
        const QString names[] = {family, style, family + " " + style, QString(family).remove(' ') + "-" + style};
        const quint16 ids[] = {1, 2, 4, 6};
        QByteArray strings, table;
        // Format 0 header: format, four records, then where strings begin, past the 6-byte header
        // and four 12-byte records, i.e. 54.
        putU16(table, 0);
        putU16(table, 4);
        putU16(table, 6 + 12 * 4);
        for (int n = 0; n < 4; ++n) {
            QByteArray utf16;
            // Windows strings are UTF-16 big-endian, so each code unit takes two bytes and lengths
            // count bytes, not characters.
            for (QChar c : names[n]) putU16(utf16, c.unicode());
            // Each record holds platform, encoding, language, name ID, byte length, and its offset
            // in the string area, which is the size of the strings laid before it.
            for (quint16 v :
                 {quint16(3), quint16(1), quint16(0x409), ids[n], quint16(utf16.size()), quint16(strings.size())})
                putU16(table, v);
            strings += utf16;
        }
        table += strings;

        while (font.size() % 4) font.append('\0');
        // The name record's offset and length now point at the appended table, so the old one is
        // never read.
        qToBigEndian<quint32>(static_cast<quint32>(font.size()), font.data() + record + 8);
        qToBigEndian<quint32>(static_cast<quint32>(table.size()), font.data() + record + 12);
        return font + table;
    }
    // A font with no name table also yields empty.
    return {};
}

}  // namespace

class DesignFacesTest : public QObject {
    Q_OBJECT

private slots:
    void theDesignsFaceIsChosenWhereInstalled_data() {
        QTest::addColumn<int>("face");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("family");
        QTest::newRow("Diediedie") << int(Face::Diediedie) << "NimbusSansNarrow-Regular.otf"
                                   << "Diediedie";
        QTest::newRow("DOKTOR terror") << int(Face::DoktorTerror) << "ComicNeue-Regular.otf"
                                       << "DOKTOR terror";
        QTest::newRow("Beyond Wonderland") << int(Face::BeyondWonderland) << "ComicNeue-Regular.otf"
                                           << "Beyond Wonderland";
        QTest::newRow("Comic Sans MS") << int(Face::ComicSansMS) << "NimbusSansNarrow-Regular.otf"
                                       << "Comic Sans MS";
        QTest::newRow("Bookman Old Style") << int(Face::BookmanOldStyle) << "ComicNeue-Regular.otf"
                                           << "Bookman Old Style";
        QTest::newRow("Modern") << int(Face::Modern) << "ComicNeue-Regular.otf"
                                << "Modern";
    }

    void theDesignsFaceIsChosenWhereInstalled() {
        QFETCH(int, face);
        QFETCH(QString, file);
        QFETCH(QString, family);
        const QFont font = designFont(static_cast<Face>(face), 12);
        // If the family already resolved before registering, the final comparison would prove
        // nothing.
        QVERIFY2(QFontInfo(font).family() != family, "a stand-in until the design's face is there");

        QFile source(QCoreApplication::applicationDirPath() + "/fonts/" + file);
        QVERIFY2(source.open(QIODevice::ReadOnly), qPrintable(source.fileName()));
        const QByteArray named = renamed(source.readAll(), family);
        QVERIFY(!named.isEmpty());
        const int id = QFontDatabase::addApplicationFontFromData(named);
        // Exactly one family, the rewritten one, must register, showing the new name table was
        // read.
        QCOMPARE(QFontDatabase::applicationFontFamilies(id), QStringList{family});

        QCOMPARE(QFontInfo(designFont(static_cast<Face>(face), 12)).family(), family);
        // Unregistering keeps the face from lingering into later rows.
        QFontDatabase::removeApplicationFont(id);
    }
};

QTEST_MAIN(DesignFacesTest)
#include "designfaces_test.moc"
