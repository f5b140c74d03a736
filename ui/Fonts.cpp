#include "Fonts.h"

#include <QStringList>

void loadBundledFonts() {}

QFont designFont(Face face, double pointSize, int weight) {
    QFont font;
    switch (face) {
    case Face::Diediedie:
    case Face::DoktorTerror:
    case Face::BeyondWonderland: font.setFamilies(QStringList{"URW Bookman", "serif"}); break;
    case Face::ComicSansMS: font.setFamilies(QStringList{"Comic Neue", "sans-serif"}); break;
    case Face::BookmanOldStyle: font.setFamilies(QStringList{"URW Bookman", "serif"}); break;
    case Face::Modern: font.setFamilies(QStringList{"DejaVu Sans Mono", "monospace"}); break;
    }
    font.setPointSizeF(pointSize);
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}
