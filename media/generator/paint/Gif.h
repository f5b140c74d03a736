#pragma once

#include <QImage>
#include <QString>

namespace paint {

// How a picture's alpha becomes GIF transparency, which is all or nothing.
enum class GifAlpha {
    Opaque,    // no transparent colour
    Cutout,    // pixels under half alpha are transparent
    Dithered,  // alpha becomes a fine pattern of holes: a see-through ghost
};

// Writes a 256-colour GIF (median-cut palette) through giflib.
bool writeGif(const QImage& image, const QString& path, GifAlpha alpha);

}  // namespace paint
