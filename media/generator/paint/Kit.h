#pragma once

// Shared brushes for every picture: the canvas, noise, blur, light, fog and
// the finishing pass that gives all pictures one painted look.
// Nothing here keeps state between calls beyond the painting density of the
// calling thread, so pictures may be painted on several threads at once.

#include "Random.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdint>

namespace paint {

using media::Rng;
using media::Seeds;

// Smooth value noise in [0, 1] and its fractal sum.
float noise(float x, float y, std::uint32_t seed);
float fbm(float x, float y, int octaves, std::uint32_t seed);

// Colour helpers.
QColor mix(const QColor& a, const QColor& b, double t);
QColor withAlpha(QColor c, int alpha);
QColor shade(const QColor& c, double factor);  // >1 lighter, <1 darker

// Device pixels per unit of a picture's own coordinates: 1 for the files at
// their design size, 2 for their twins painted at twice the size. Every
// picture is drawn in design units whatever the density; the canvases carry
// it as their device pixel ratio, so painters scale by themselves, and the
// brushes that work pixel by pixel (noise, blur, fog, the finish) reach as
// far in design units at every density.
int density();
// Paints at the given density on this thread for as long as it lives.
class Density {
public:
    explicit Density(int density);
    ~Density();
    Density(const Density&) = delete;
    Density& operator=(const Density&) = delete;

private:
    int previous_;
};

// A picture being painted: a canvas at the density of this thread, and an
// antialiasing painter on it. Every picture and every layer is painted on one.
struct Canvas {
    // A blank canvas that paints with alpha, size in design units.
    explicit Canvas(QSize size, const QColor& fill = Qt::transparent);
    // Paints further over a picture.
    explicit Canvas(QImage picture);
    // Ends the painting and gives the picture as it is.
    QImage take();
    // Ends the painting and gives the picture with the common finish.
    QImage done(std::uint32_t seed, qreal vignetteStrength = 0.55);

    QImage image;
    QPainter p;
};

// Saves the painter's state and restores it at the end of the scope, as Qt
// 6.9's QPainterStateGuard does (Debian 12 has Qt 6.4).
class PainterStateGuard {
public:
    explicit PainterStateGuard(QPainter& p) : p_(p) { p_.save(); }
    ~PainterStateGuard() { p_.restore(); }
    PainterStateGuard(const PainterStateGuard&) = delete;
    PainterStateGuard& operator=(const PainterStateGuard&) = delete;

private:
    QPainter& p_;
};

// A picture's size in design units, whatever its density.
QSize designSize(const QImage& image);

// Box blur, three passes (close to a Gaussian), on a premultiplied image;
// the radius in design units.
void blur(QImage& image, int radius);

// Noise drawn as a colour ramp from dark to light, with alpha 255; size and
// scale in design units.
QImage noiseImage(QSize size, float scale, int octaves, std::uint32_t seed, const QColor& dark, const QColor& light,
                  float contrast = 1.0f);
// Fills a path with a noisy texture of the given colours.
void textured(QPainter& p, const QPainterPath& path, const QColor& dark, const QColor& light, float scale,
              std::uint32_t seed, float contrast = 1.0f, int octaves = 4);

// Soft round light, added on top of what is there.
void glow(QPainter& p, QPointF centre, qreal radius, const QColor& colour, qreal strength = 1.0);
// Linear darkening toward the edges.
void vignette(QPainter& p, const QRectF& r, qreal strength);
// Drifting fog in a horizontal band: densest at band centre.
void fog(QPainter& p, const QRectF& band, const QColor& colour, float density, float scale, std::uint32_t seed);
// A pale full moon with its halo.
void moon(QPainter& p, QPointF centre, qreal radius, std::uint32_t seed);
void stars(QPainter& p, const QRectF& r, int count, std::uint32_t seed);
// Sky from zenith to horizon, with a few clouds lit by the moon.
void nightSky(QPainter& p, const QRectF& r, const QColor& top, const QColor& horizon, std::uint32_t seed,
              float clouds = 0.5f);
// Dark wisps of cloud across a band of sky.
void clouds(QPainter& p, const QRectF& r, const QColor& colour, float cover, std::uint32_t seed);

// Shafts of light falling from a source, e.g. moonlight through a window.
void lightShaft(QPainter& p, const QPolygonF& shaft, QPointF from, QPointF to, const QColor& colour);

// The common finish: brushy smoothing, a cold night grade, grain and vignette.
void finish(QImage& image, std::uint32_t seed, qreal vignetteStrength = 0.55);

// A brushy stroke: a tapered line with a little wobble.
void stroke(QPainter& p, QPointF a, QPointF b, qreal w0, qreal w1, const QColor& c);

}  // namespace paint
