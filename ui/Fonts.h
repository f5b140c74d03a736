#pragma once

#include <QFont>
#include <QString>

// The faces the windows were drawn with, mapped to the fonts we ship.
enum class Face { Diediedie, DoktorTerror, BeyondWonderland, ComicSansMS, BookmanOldStyle, Modern };

// Registers the bundled fonts once; safe to call again.
void loadBundledFonts();

QFont designFont(Face face, double pointSize, int weight = QFont::Normal);
