#include "Fonts.h"
#include "MediaPath.h"

#include <QFontDatabase>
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

}  // namespace

void loadBundledFonts() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    const QString folder = mediaFolder() + "/fonts/";
    for (size_t i = 0; i < bundledFamilies().size(); ++i)
        for (const char* file : substitute(static_cast<Face>(i)).files) {
            if (!file) continue;
            // A missing or broken file gives -1: the fallbacks take over.
            const int id = QFontDatabase::addApplicationFont(folder + file);
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (!families.isEmpty() && bundledFamilies()[i].isEmpty()) bundledFamilies()[i] = families.first();
        }
}

QFont designFont(Face face, double pointSize, int weight) {
    loadBundledFonts();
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
