#pragma once

#include <QIcon>

// The game's icon in all its sizes, from the compiled-in design pictures.
QIcon gameIcon();
