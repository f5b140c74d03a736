#pragma once

#include <QFont>
#include <QString>

#include <initializer_list>

#include "game/Design.h"

// The faces the windows were drawn with (Face) are mapped to the fonts we ship.

// Registers the bundled fonts of the given faces, or of all faces, each file
// once; safe to call again. designFont() registers its own face by itself,
// but each registration empties Qt's font caches: a window registers all
// its faces together before it lays out any text.
void loadBundledFonts(std::initializer_list<Face> faces = {});

QFont designFont(Face face, double pointSize, int weight = QFont::Normal);
