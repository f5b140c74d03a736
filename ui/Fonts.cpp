#include "Fonts.h"
#include "sound/MediaPath.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>

#include <array>

namespace {

// Each face the windows were drawn with, asked for first: a machine that has
// it shows it. Then the free font files that stand in for it (in the media
// folder's fonts/), and what to try when they are missing.
struct Substitute {
    const char* design;
    std::array<const char*, 2> files;
    QStringList fallbacks;
};

const Substitute& substitute(Face face) {
    static const std::array<Substitute, 6> table = {{
        // Diediedie and DOKTOR terror: one condensed horror face, narrow enough
        // for the button captions and for the title in its small box.
        {"Diediedie", {"jolly-lodger-latin-400-normal.woff2", nullptr}, {"Jolly Lodger", "URW Bookman", "serif"}},
        {"DOKTOR terror", {"jolly-lodger-latin-400-normal.woff2", nullptr}, {"Jolly Lodger", "URW Bookman", "serif"}},
        {"Beyond Wonderland", {"Blankenburg_UNZ1A.ttf", nullptr}, {"Blankenburg_UNZ1A", "URW Bookman", "serif"}},
        {"Comic Sans MS", {"ComicNeue-Regular.otf", "ComicNeue-Bold.otf"}, {"Comic Neue", "sans-serif"}},
        {"Bookman Old Style", {"URWBookman-Light.otf", "URWBookman-Demi.otf"}, {"URW Bookman", "serif"}},
        {"Modern", {"NimbusSansNarrow-Regular.otf", nullptr}, {"Nimbus Sans Narrow", "sans-serif"}},
    }};
    return table[static_cast<size_t>(face)];
}

// The family each face's files registered, empty where none loaded.
std::array<QString, 6>& bundledFamilies() {
    static std::array<QString, 6> families;
    return families;
}

// Registers one face's files, each file once however many faces share it.
// A face is loaded when first asked for: the title screen's first frame
// does not wait for the faces only the game screen uses.
void loadFace(size_t i) {
    static std::array<bool, 6> loaded{};
    static QHash<QString, QString> familyOfFile;
    if (loaded[i]) return;
    loaded[i] = true;
    const QString folder = mediaFolder() + "/fonts/";
    for (const char* file : substitute(static_cast<Face>(i)).files) {
        if (!file) continue;
        if (!familyOfFile.contains(file)) {
            // A missing or broken file gives -1: the fallbacks take over.
            const int id = QFontDatabase::addApplicationFont(folder + file);
            familyOfFile[file] = QFontDatabase::applicationFontFamilies(id).value(0);
        }
        if (bundledFamilies()[i].isEmpty()) bundledFamilies()[i] = familyOfFile[file];
    }
}

}  // namespace

void loadBundledFonts(std::initializer_list<Face> faces) {
    if (faces.size() == 0)
        for (size_t i = 0; i < bundledFamilies().size(); ++i) loadFace(i);
    for (Face face : faces) loadFace(static_cast<size_t>(face));
}

QFont designFont(Face face, double pointSize, int weight) {
    loadFace(static_cast<size_t>(face));
    const Substitute& faces = substitute(face);
    QStringList families = faces.fallbacks;
    const QString& bundled = bundledFamilies()[static_cast<size_t>(face)];
    if (!bundled.isEmpty()) families.prepend(bundled);
    families.prepend(faces.design);
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(pointSize);
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}
