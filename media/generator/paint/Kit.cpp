/*
 * Holds the shared painting toolkit: hashed value noise and its octave sum, colour helpers, and a
 * per-thread pixel density that Canvas, noiseImage, fog and clouds all read. It also provides
 * effects such as blur, glow, fog, sky and light shafts. Pictures are painted in design units on
 * images whose device pixel ratio is the density, so one drawing renders at several sizes.
 * Canvas::done ends painting with finish, which flattens the image into brush dabs, darkens its
 * edges and adds a night colour grade with grain.
 */
#include "Kit.h"

#include <QLinearGradient>
#include <QPaintDevice>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace paint {

namespace {

// Mixes the seed and the two lattice coordinates into one 32-bit value. Unsigned arithmetic wraps,
// so any int, negative ones included, is a valid coordinate.
inline std::uint32_t hash2(int x, int y, std::uint32_t seed) {
    std::uint32_t h =
        seed * 374761393u + static_cast<std::uint32_t>(x) * 668265263u + static_cast<std::uint32_t>(y) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

inline float lattice(int x, int y, std::uint32_t seed) {
    // Keeps the low 24 bits, which a float holds exactly, and divides by 2^24 - 1 so the result
    // lands in [0, 1].
    return static_cast<float>(hash2(x, y, seed) & 0xFFFFFF) / 16777215.0f;
}

// This is smoothstep: 0 and 1 map to themselves with zero slope, so neighbouring cells join
// without creases. For example, t 0.25 gives 0.15625.
inline float smooth(float t) { return t * t * (3.0f - 2.0f * t); }

inline int clamp255(double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); }

}  // namespace

float noise(float x, float y, std::uint32_t seed) {
    const float fx = std::floor(x), fy = std::floor(y);
    const int xi = static_cast<int>(fx), yi = static_cast<int>(fy);
    const float tx = smooth(x - fx), ty = smooth(y - fy);
    // This is value noise: a bilinear blend of the four surrounding lattice values, weighted by
    // the smoothstep of the fractional position. The result therefore stays in [0, 1].
    const float a = lattice(xi, yi, seed), b = lattice(xi + 1, yi, seed);
    const float c = lattice(xi, yi + 1, seed), d = lattice(xi + 1, yi + 1, seed);
    const float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

float fbm(float x, float y, int octaves, std::uint32_t seed) {
    float sum = 0, amp = 0.5f, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        // Each octave gets its own seed, 101 apart. The coordinates are stretched by 2.03 and
        // offset, so the lattices of different octaves never line up.
        sum += amp * noise(x, y, seed + static_cast<std::uint32_t>(i) * 101u);
        norm += amp;
        x = x * 2.03f + 17.1f;
        y = y * 2.03f + 5.7f;
        amp *= 0.5f;
    }
    // Dividing by the summed weights keeps the result in [0, 1]. For example, three octaves weigh
    // 0.5 + 0.25 + 0.125 = 0.875.
    return sum / norm;
}

QColor mix(const QColor& a, const QColor& b, double t) {
    // All four channels, alpha included, blend linearly. t is clamped, so an out-of-range t gives
    // a or b.
    t = std::clamp(t, 0.0, 1.0);
    return QColor(clamp255(a.red() + (b.red() - a.red()) * t), clamp255(a.green() + (b.green() - a.green()) * t),
                  clamp255(a.blue() + (b.blue() - a.blue()) * t), clamp255(a.alpha() + (b.alpha() - a.alpha()) * t));
}

QColor withAlpha(QColor c, int alpha) {
    c.setAlpha(std::clamp(alpha, 0, 255));
    return c;
}

QColor shade(const QColor& c, double f) {
    // Scales only the colour channels and keeps alpha. Factors above 1 brighten until the channels
    // clamp at 255.
    return QColor(clamp255(c.red() * f), clamp255(c.green() * f), clamp255(c.blue() * f), c.alpha());
}

namespace {
// The density is kept per thread because main paints several files at once on separate threads,
// and each thread's value stays its own.
thread_local int tDensity = 1;
}  // namespace

int density() { return tDensity; }

// Sets this thread's density until the object dies. Nested guards restore in reverse order.
Density::Density(int density) : previous_(tDensity) { tDensity = density; }

Density::~Density() { tDensity = previous_; }

namespace {

QImage blank(QSize size, const QColor& fill) {
    // The size is given in design units, and the pixel size is that times the density. The ratio
    // set below makes painters work in design units, so at density 2 a size of 100 by 50 becomes
    // 200 by 100 pixels.
    QImage image(size * tDensity, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(tDensity);
    image.fill(fill);
    return image;
}

}  // namespace

Canvas::Canvas(QSize size, const QColor& fill) : Canvas(blank(size, fill)) {}

// The painter is opened on the member image, so image must already hold the picture. Both render
// hints apply to everything drawn.
Canvas::Canvas(QImage picture) : image(std::move(picture)), p(&image) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

QImage Canvas::take() {
    // The painter is ended before the image is moved out, so no painter is still drawing on the
    // image once it is handed back.
    p.end();
    return std::move(image);
}

QImage Canvas::done(std::uint32_t seed, qreal vignetteStrength) {
    // Painting ends before finish, which rewrites the pixels directly.
    p.end();
    finish(image, seed, vignetteStrength);
    return std::move(image);
}

// Returns the logical size, which is the pixel size divided by the device pixel ratio.
QSize designSize(const QImage& image) { return image.deviceIndependentSize().toSize(); }

namespace {

// One horizontal or vertical box pass over premultiplied ARGB.
void boxPass(QImage& img, int r, bool horizontal) {
    const int w = img.width(), h = img.height();
    const int lines = horizontal ? h : w, len = horizontal ? w : h;
    std::vector<std::uint32_t> line(static_cast<size_t>(len));
    const int window = 2 * r + 1;
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> QRgb& {
            return horizontal ? reinterpret_cast<QRgb*>(img.scanLine(l))[i]
                              : reinterpret_cast<QRgb*>(img.scanLine(i))[l];
        };
        // The line is copied first, so writing averages back does not disturb pixels that are
        // still to be read.
        for (int i = 0; i < len; ++i) line[static_cast<size_t>(i)] = at(i);
        // Reads past either end repeat the edge pixel.
        auto px = [&](int i) { return line[static_cast<size_t>(std::clamp(i, 0, len - 1))]; };
        int sa = 0, sr = 0, sg = 0, sb = 0;
        for (int i = -r; i <= r; ++i) {
            const QRgb c = px(i);
            sa += qAlpha(c), sr += qRed(c), sg += qGreen(c), sb += qBlue(c);
        }
        for (int i = 0; i < len; ++i) {
            // Running sums cover a window of 2r + 1 pixels, for example 5 when r is 2. Each step
            // writes the mean, then drops the pixel leaving on the left and adds the one entering
            // on the right. The channels are premultiplied, so averaging them directly is correct.
            at(i) = qRgba(sr / window, sg / window, sb / window, sa / window);
            const QRgb out = px(i - r), in = px(i + r + 1);
            sa += qAlpha(in) - qAlpha(out);
            sr += qRed(in) - qRed(out);
            sg += qGreen(in) - qGreen(out);
            sb += qBlue(in) - qBlue(out);
        }
    }
}

}  // namespace

void blur(QImage& image, int radius) {
    if (radius < 1) return;
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The radius is in design units, so it is scaled by the device pixel ratio and then halved,
    // since three box passes widen it. Radius 10 gives r 10 at ratio 2 and r 5 at ratio 1.
    const int r = std::max(1, static_cast<int>(radius * image.devicePixelRatio()) / 2);
    // Three horizontal-then-vertical box passes approximate a Gaussian blur.
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(image, r, true);
        boxPass(image, r, false);
    }
}

QImage noiseImage(QSize size, float scale, int octaves, std::uint32_t seed, const QColor& dark, const QColor& light,
                  float contrast) {
    QImage img(size * tDensity, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(tDensity);
    // The scale grows with the density, so features keep the same size in design units.
    scale *= static_cast<float>(tDensity);
    for (int y = 0; y < img.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            float n = fbm(x / scale, y / scale, octaves, seed);
            // Contrast stretches values around the midpoint 0.5; with contrast 2, n 0.6 becomes
            // 0.7.
            n = std::clamp((n - 0.5f) * contrast + 0.5f, 0.0f, 1.0f);
            const QColor c = mix(dark, light, n);
            row[x] = qPremultiply(c.rgba());
        }
    }
    return img;
}

void textured(QPainter& p, const QPainterPath& path, const QColor& dark, const QColor& light, float scale,
              std::uint32_t seed, float contrast, int octaves) {
    // Only what lands on the canvas is worth texturing: walls run far past its edges.
    const qreal ratio = p.device()->devicePixelRatio();
    // The device's size, measured in design units.
    const QRect device(0, 0, qRound(p.device()->width() / ratio), qRound(p.device()->height() / ratio));
    // These are the path's bounds on the canvas, padded by a pixel and cut to the canvas. A path
    // lying wholly off the canvas draws nothing.
    const QRect box =
        p.transform().mapRect(path.boundingRect()).toAlignedRect().adjusted(-1, -1, 1, 1).intersected(device);
    if (box.isEmpty()) return;
    // The texture is made in the canvas's own units, not the painter's, so a
    // scaled painter keeps its grain.
    const QImage tex = noiseImage(box.size(), scale, octaves, seed, dark, light, contrast * 0.75f);
    const PainterStateGuard guard(p);
    const QTransform t = p.transform();
    // The texture is drawn with no transform so it sits exactly on box. The clip is the path
    // mapped through the saved transform, intersected with any clip already set.
    p.resetTransform();
    p.setClipPath(t.map(path), Qt::IntersectClip);
    p.drawImage(box.topLeft(), tex);
}

void glow(QPainter& p, QPointF c, qreal radius, const QColor& colour, qreal strength) {
    QRadialGradient g(c, radius);
    // The centre alpha is the colour's alpha times strength. It falls to 45% at 0.35 of the radius
    // and to nothing at the rim, so alpha 90 gives 90, 40 and 0.
    const int a = std::clamp(static_cast<int>(colour.alpha() * strength), 0, 255);
    g.setColorAt(0.0, withAlpha(colour, a));
    g.setColorAt(0.35, withAlpha(colour, a * 45 / 100));
    g.setColorAt(1.0, withAlpha(colour, 0));
    const PainterStateGuard guard(p);
    // Plus composition adds the glow to what is underneath, so overlapping glows brighten.
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, radius, radius);
}

void vignette(QPainter& p, const QRectF& r, qreal strength) {
    // The radius is 0.58 of the diagonal, so the corners, half a diagonal out, reach about 0.86 of
    // the gradient and never quite its full darkness.
    QRadialGradient g(r.center(), std::hypot(r.width(), r.height()) * 0.58);
    g.setColorAt(0.0, QColor(0, 0, 0, 0));
    g.setColorAt(0.55, QColor(0, 0, 0, static_cast<int>(40 * strength)));
    g.setColorAt(1.0, QColor(0, 0, 0, std::clamp(static_cast<int>(255 * strength), 0, 255)));
    const PainterStateGuard guard(p);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(r);
}

void fog(QPainter& p, const QRectF& band, const QColor& colour, float density, float scale, std::uint32_t seed) {
    // Painted at half the density and stretched: fog has no fine detail anyway.
    const QSize size(std::max(2, static_cast<int>(band.width() * tDensity / 2)),
                     std::max(2, static_cast<int>(band.height() * tDensity / 2)));
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    // The noise scale follows the image at density over two, so fog features keep their size in
    // design units.
    const float s = scale * static_cast<float>(tDensity) / 2;
    for (int y = 0; y < size.height(); ++y) {
        const float v = (y + 0.5f) / size.height();
        // The fog fades to nothing at the band's top and bottom and is full in its middle.
        const float vertical = std::sin(v * 3.14159f);
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // Stretched sideways: fog lies in long banks.
            float n = fbm(x / (s * 2.2f), y / s, 5, seed);
            // Noise below 0.4 is clear, and squaring then thins the wisps: n 0.6 gives 0.48, then
            // 0.23.
            n = std::clamp((n - 0.4f) * 2.4f, 0.0f, 1.0f);
            n *= n;
            const int a = std::clamp(static_cast<int>(255 * density * n * vertical), 0, 255);
            row[x] = qPremultiply(qRgba(colour.red(), colour.green(), colour.blue(), a));
        }
    }
    const PainterStateGuard guard(p);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Drawing into band stretches the half-size image back over it.
    p.drawImage(band, img);
}

void moon(QPainter& p, QPointF c, qreal r, std::uint32_t seed) {
    // The glows are drawn before this function's guard, each with its own, and sit beneath the
    // disc.
    glow(p, c, r * 7, QColor(120, 150, 170, 70));
    glow(p, c, r * 2.6, QColor(190, 210, 220, 110));
    const PainterStateGuard guard(p);
    QRadialGradient disc(c - QPointF(r * 0.3, r * 0.3), r * 1.4);
    disc.setColorAt(0, QColor(250, 248, 228));
    disc.setColorAt(1, QColor(196, 204, 200));
    p.setPen(Qt::NoPen);
    p.setBrush(disc);
    p.drawEllipse(c, r, r);
    QPainterPath clip;
    clip.addEllipse(c, r, r);
    // The clip keeps the blotches inside the disc, and the guard drops the clip on return.
    p.setClipPath(clip);
    Rng rng(seed);
    // The seas of the moon: a few grey blotches.
    for (int i = 0; i < 7; ++i) {
        const QPointF m = c + QPointF(rng.range(-0.6, 0.5) * r, rng.range(-0.5, 0.6) * r);
        const qreal mr = rng.range(0.12, 0.32) * r;
        QRadialGradient g(m, mr);
        g.setColorAt(0, QColor(150, 158, 160, 120));
        g.setColorAt(1, QColor(150, 158, 160, 0));
        p.setBrush(g);
        p.drawEllipse(m, mr, mr);
    }
}

void stars(QPainter& p, const QRectF& r, int count, std::uint32_t seed) {
    Rng rng(seed);
    const PainterStateGuard guard(p);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        // Multiplying two uniform values bunches the stars towards the top of the rectangle.
        const QPointF s(r.left() + rng.uniform() * r.width(), r.top() + rng.uniform() * rng.uniform() * r.height());
        const int a = rng.irange(40, 170);
        p.setBrush(QColor(210, 220, 235, a));
        // One star in ten, on average, is larger.
        const qreal size = rng.chance(0.1) ? 1.4 : 0.8;
        p.drawEllipse(s, size, size);
    }
}

void clouds(QPainter& p, const QRectF& r, const QColor& colour, float cover, std::uint32_t seed) {
    const QSize size(std::max(2, static_cast<int>(r.width() * tDensity / 2)),
                     std::max(2, static_cast<int>(r.height() * tDensity / 2)));
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    const float d = static_cast<float>(tDensity);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const float n = fbm(x / (70.0f * d), y / (22.0f * d), 5, seed);
            // cover sets the threshold: at cover 1 any noise shows, and at cover 0 only noise
            // above 0.75. At cover 0.5, n 0.5 gives an alpha of (0.5 - 0.375) * 3 = 0.375, before
            // the colour's own alpha is applied.
            float a = std::clamp((n - (1.0f - cover) * 0.75f) * 3.0f, 0.0f, 1.0f);
            a *= colour.alphaF();
            row[x] = qPremultiply(qRgba(colour.red(), colour.green(), colour.blue(), static_cast<int>(255 * a)));
        }
    }
    const PainterStateGuard guard(p);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(r, img);
}

void nightSky(QPainter& p, const QRectF& r, const QColor& top, const QColor& horizon, std::uint32_t seed, float cover) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, horizon);
    p.fillRect(r, g);
    const Seeds part(seed);
    // There is one star per 2600 square units, so 1300 by 800 gives 400.
    stars(p, r, static_cast<int>(r.width() * r.height() / 2600), part("stars"));
    if (cover > 0) clouds(p, r, QColor(14, 18, 26, 200), cover, part("clouds"));
}

void lightShaft(QPainter& p, const QPolygonF& shaft, QPointF from, QPointF to, const QColor& colour) {
    // The box is padded by 12 so the blur has room to spread past the shaft's edges.
    const QRect box = shaft.boundingRect().toAlignedRect().adjusted(-12, -12, 12, 12);
    Canvas light(box.size());
    // Shifts the shaft's own coordinates into the small layer.
    light.p.translate(-box.topLeft());
    QLinearGradient g(from, to);
    g.setColorAt(0, colour);
    g.setColorAt(1, withAlpha(colour, 0));
    light.p.setPen(Qt::NoPen);
    light.p.setBrush(g);
    light.p.drawPolygon(shaft);
    QImage layer = light.take();
    blur(layer, 10);
    const PainterStateGuard guard(p);
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    // The blurred layer is added onto the scene, so the shaft only brightens it.
    p.drawImage(box.topLeft(), layer);
}

void stroke(QPainter& p, QPointF a, QPointF b, qreal w0, qreal w1, const QColor& c) {
    const QPointF d = b - a;
    const qreal len = std::hypot(d.x(), d.y());
    // A near-zero length would mean dividing by almost nothing below, so such strokes are skipped.
    if (len < 0.01) return;
    // The unit normal to the stroke, used to offset half of each end's width to either side.
    const QPointF n(-d.y() / len, d.x() / len);
    QPainterPath path;
    path.moveTo(a + n * (w0 / 2));
    path.lineTo(b + n * (w1 / 2));
    path.lineTo(b - n * (w1 / 2));
    path.lineTo(a - n * (w0 / 2));
    path.closeSubpath();
    // Adds round caps at both ends, which simplified() merges with the tapered quadrilateral.
    path.addEllipse(a, w0 / 2, w0 / 2);
    path.addEllipse(b, w1 / 2, w1 / 2);
    const PainterStateGuard guard(p);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(path.simplified());
}

namespace {

// Kuwahara filter through summed-area tables: each pixel takes the mean of
// the calmest of its four neighbouring squares, which flattens areas into
// brush dabs while keeping edges.
void kuwahara(QImage& img, int r) {
    const int w = img.width(), h = img.height();
    const int W = w + 1;
    // The summed-area tables are one larger in each direction, with a zero first row and column,
    // so box sums need no edge tests.
    std::vector<double> sr(static_cast<size_t>(W * (h + 1))), sg(sr.size()), sb(sr.size()), sl(sr.size()),
        sl2(sr.size());
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        double ar = 0, ag = 0, ab = 0, al = 0, al2 = 0;
        for (int x = 0; x < w; ++x) {
            const QRgb c = row[x];
            const double l = 0.3 * qRed(c) + 0.59 * qGreen(c) + 0.11 * qBlue(c);
            ar += qRed(c), ag += qGreen(c), ab += qBlue(c), al += l, al2 += l * l;
            const size_t i = static_cast<size_t>((y + 1) * W + x + 1), up = static_cast<size_t>(y * W + x + 1);
            // Each entry is the running sum of this row plus the entry above it.
            sr[i] = sr[up] + ar, sg[i] = sg[up] + ag, sb[i] = sb[up] + ab;
            sl[i] = sl[up] + al, sl2[i] = sl2[up] + al2;
        }
    }
    // Returns the sum over the half-open box [x0, x1) by [y0, y1), taken from four table corners.
    auto box = [&](const std::vector<double>& s, int x0, int y0, int x1, int y1) {
        return s[static_cast<size_t>(y1 * W + x1)] - s[static_cast<size_t>(y0 * W + x1)] -
               s[static_cast<size_t>(y1 * W + x0)] + s[static_cast<size_t>(y0 * W + x0)];
    };
    QImage out(img.size(), img.format());
    out.setDevicePixelRatio(img.devicePixelRatio());
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        const auto* src = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            double best = 1e300;
            QRgb pick = src[x];
            // The four quadrants share the centre pixel and are cut short at the edges. Away from
            // the edges, with r 2, each quadrant is 3 by 3.
            const int xs[2][2] = {{std::max(0, x - r), x + 1}, {x, std::min(w, x + r + 1)}};
            const int ys[2][2] = {{std::max(0, y - r), y + 1}, {y, std::min(h, y + r + 1)}};
            for (int qy = 0; qy < 2; ++qy)
                for (int qx = 0; qx < 2; ++qx) {
                    const int x0 = xs[qx][0], x1 = xs[qx][1], y0 = ys[qy][0], y1 = ys[qy][1];
                    const double n = (x1 - x0) * (y1 - y0);
                    const double m = box(sl, x0, y0, x1, y1) / n;
                    // The variance of luminance is the mean of the squares minus the square of the
                    // mean. The quadrant with the lowest variance supplies the colour.
                    const double var = box(sl2, x0, y0, x1, y1) / n - m * m;
                    if (var < best) {
                        best = var;
                        // The alpha is kept from the source pixel, and only the colour comes from
                        // the chosen quadrant.
                        pick = qRgba(clamp255(box(sr, x0, y0, x1, y1) / n), clamp255(box(sg, x0, y0, x1, y1) / n),
                                     clamp255(box(sb, x0, y0, x1, y1) / n), qAlpha(src[x]));
                    }
                }
            row[x] = pick;
        }
    }
    img = out;
}

}  // namespace

void finish(QImage& image, std::uint32_t seed, qreal vignetteStrength) {
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A radius of 2 in design units keeps the dabs the same size at any density.
    kuwahara(image, 2 * static_cast<int>(image.devicePixelRatio()));
    {
        Canvas c(std::move(image));
        vignette(c.p, QRectF(QPointF(0, 0), c.image.deviceIndependentSize()), vignetteStrength);
        image = c.take();
    }
    // Night grade: shadows lean to blue-green, highlights stay warm where lit;
    // then a fine grain so no surface is dead flat.
    Rng rng(seed);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = row[x];
            const int a = qAlpha(c);
            // Fully transparent pixels are skipped and draw no random number.
            if (a == 0) continue;
            double r = qRed(c), g = qGreen(c), b = qBlue(c);
            const double l = (0.3 * r + 0.59 * g + 0.11 * b) / 255.0;
            // dark is 1 for black and falls to 0 at luminance 0.45 and above; for example, l 0.2
            // gives a dark of 0.56.
            const double dark = 1.0 - std::min(1.0, l * 2.2);
            r = r * (1 - 0.12 * dark);
            g = g * (1 + 0.03 * dark) + 2 * dark;
            b = b * (1 + 0.10 * dark) + 5 * dark;
            // The grain reaches up to 5 either way, scaled by the pixel's alpha.
            const double n = (rng.uniform() - 0.5) * 10.0 * a / 255.0;
            // Each channel is capped at alpha so the premultiplied pixel stays valid.
            row[x] = qRgba(std::min(a, clamp255(r + n)), std::min(a, clamp255(g + n)), std::min(a, clamp255(b + n)), a);
        }
    }
}

}  // namespace paint
