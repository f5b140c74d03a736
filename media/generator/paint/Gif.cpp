/*
 * Turns a QImage into a one-frame GIF with giflib. First, each pixel's alpha is judged shown or
 * hidden by the chosen GifAlpha rule. The visible colours are then quantized into a palette, and
 * hidden pixels are pointed at one reserved palette slot marked transparent. Any failure returns
 * false, and the unique_ptrs free the colour map and close the file on each early return.
 */
#include "Gif.h"

#include <QFile>

#include <gif_lib.h>

#include <memory>
#include <vector>

namespace paint {

namespace {

// This palette slot is kept for transparency. Whenever it is used, quantizing is held to 255
// colours, so no real colour lands in it.
constexpr int kTransparent = 255;

bool hidden(int alpha, int x, int y, GifAlpha mode) {
    switch (mode) {
        case GifAlpha::Opaque:
            return false;
        case GifAlpha::Cutout:
            return alpha < 128;
        case GifAlpha::Dithered: {
            static constexpr int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
            // This is a 4x4 ordered dither: a pixel hides when its alpha is at or below its cell's
            // threshold of (2k + 1) * 255 / 32. At alpha 128, cells 8 to 15 hide and cells 0 to 7
            // show, which is half the pixels. Alpha 0 hides in every cell, and alpha 255 in none.
            return alpha * 16 <= (bayer[y & 3][x & 3] * 2 + 1) * 255 / 2;
        }
    }
    return false;
}

struct GifCloser {
    void operator()(GifFileType* f) const {
        int error = 0;
        EGifCloseFile(f, &error);
    }
};

}  // namespace

bool writeGif(const QImage& image, const QString& path, GifAlpha alpha) {
    const QImage src = image.convertToFormat(QImage::Format_ARGB32);
    const int w = src.width(), h = src.height();
    const size_t n = static_cast<size_t>(w) * static_cast<size_t>(h);
    std::vector<GifByteType> r(n), g(n), b(n), index(n);
    std::vector<bool> clear(n);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const size_t i = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
            const QRgb c = row[x];
            clear[i] = hidden(qAlpha(c), x, y, alpha);
            // Hidden pixels take black so they spend no palette entries of their own.
            r[i] = clear[i] ? 0 : static_cast<GifByteType>(qRed(c));
            g[i] = clear[i] ? 0 : static_cast<GifByteType>(qGreen(c));
            b[i] = clear[i] ? 0 : static_cast<GifByteType>(qBlue(c));
        }
    }

    std::unique_ptr<ColorMapObject, void (*)(ColorMapObject*)> map(GifMakeMapObject(256, nullptr), GifFreeMapObject);
    if (!map) return false;
    // Index 255 is left free for the transparent colour unless the picture is opaque.
    int colours = alpha == GifAlpha::Opaque ? 256 : 255;
    if (GifQuantizeBuffer(static_cast<unsigned>(w), static_cast<unsigned>(h), &colours, r.data(), g.data(), b.data(),
                          index.data(), map->Colors) != GIF_OK)
        return false;
    if (alpha != GifAlpha::Opaque) {
        // The reserved slot gets black, and every hidden pixel is pointed at it.
        map->Colors[kTransparent] = GifColorType{0, 0, 0};
        for (size_t i = 0; i < n; ++i)
            if (clear[i]) index[i] = kTransparent;
    }

    int error = 0;
    // The file is opened only after quantizing. From here on, the GifCloser closes it on any early
    // return.
    std::unique_ptr<GifFileType, GifCloser> gif(EGifOpenFileName(QFile::encodeName(path).constData(), false, &error));
    if (!gif) return false;
    // GIF89a is needed for the graphics control extension, which carries the transparent index.
    EGifSetGifVersion(gif.get(), true);
    if (EGifPutScreenDesc(gif.get(), w, h, 8, 0, map.get()) != GIF_OK) return false;
    if (alpha != GifAlpha::Opaque) {
        GraphicsControlBlock gcb{};
        gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
        gcb.DelayTime = 0;
        gcb.TransparentColor = kTransparent;
        GifByteType extension[4];
        EGifGCBToExtension(&gcb, extension);
        if (EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, 4, extension) != GIF_OK) return false;
    }
    if (EGifPutImageDesc(gif.get(), 0, 0, w, h, false, nullptr) != GIF_OK) return false;
    for (int y = 0; y < h; ++y)
        if (EGifPutLine(gif.get(), index.data() + static_cast<size_t>(y) * static_cast<size_t>(w), w) != GIF_OK)
            return false;
    // The pointer is released first so the file is closed exactly once, here, where the result can
    // be checked.
    GifFileType* raw = gif.release();
    if (EGifCloseFile(raw, &error) != GIF_OK) return false;
    // giflib creates its files readable by their owner alone; a picture is
    // read by whoever plays, and by a web server's worker.
    return QFile::setPermissions(
        path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

}  // namespace paint
