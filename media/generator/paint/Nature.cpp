/*
 * Paints the props of the night scenes: dead trees, a ridge of woods, reeds, swamp water, ground,
 * gravestones, arched openings, a ruined house, an iron gate and rubble. Each function draws onto
 * the caller's painter in its current coordinates, using the brushes shared across pictures
 * (stroke, textured, glow, fbm, shade). Functions that take an Rng continue the caller's sequence,
 * so each extra or missing draw shifts everything painted after it; functions that take a seed
 * build their own Rng, so one seed always gives one shape. Where a function sets pen, brush, clip
 * or transform itself, it does so under a PainterStateGuard.
 */
#include "Nature.h"

#include <QLinearGradient>

#include <cmath>

namespace paint {

namespace {

constexpr qreal kPi = 3.14159265358979;

// Draws one limb from a as two tapered strokes through a jittered midpoint, then recurses into two
// or three children until depth is 0 or the width falls below 0.8. Angles are radians
// counterclockwise from the right, with sin negated because screen y grows downward, so kPi / 2
// points straight up. Children keep 55–70% of the width; at a middle factor of 0.62 a trunk of
// width 7 goes 7, 4.3, 2.7, 1.7, 1.0, 0.64, so it stops on width one level before depth 6 runs
// out.
void branch(QPainter& p, QPointF a, qreal angle, qreal len, qreal width, int depth, Rng& rng, const QColor& c) {
    const QPointF dir(std::cos(angle), -std::sin(angle));
    // The perpendicular to dir; the midpoint is bowed along it by up to 12% of the limb's length.
    const QPointF side(-dir.y(), dir.x());
    const QPointF b = a + dir * len;
    const QPointF mid = (a + b) / 2 + side * (rng.range(-0.12, 0.12) * len);
    stroke(p, a, mid, width, width * 0.86, c);
    stroke(p, mid, b, width * 0.86, width * 0.7, c);
    if (depth == 0 || width < 0.8) return;
    const int n = rng.chance(0.35) ? 3 : 2;
    for (int i = 0; i < n; ++i) {
        // Fans the children around the parent's angle: offsets of -0.5 and +0.5 for two, -1, 0 and
        // +1 for three, times a factor in 0.45–0.8, plus up to 0.2 rad of jitter.
        const qreal spread = (i - (n - 1) / 2.0) * rng.range(0.45, 0.8) + rng.range(-0.2, 0.2);
        // Dead branches droop a little toward their tips.
        const qreal droop = depth < 3 ? -0.15 : 0.0;
        // About a third of the children start from the midpoint instead of the tip, giving side
        // shoots along the limb. Each child is 58–78% as long as its parent.
        branch(p, rng.chance(0.3) ? mid : b, angle + spread + droop, len * rng.range(0.58, 0.78),
               width * rng.range(0.55, 0.7), depth - 1, rng, c);
    }
}

}  // namespace

// The trunk is 7% of the height wide and its first limb is 42% of the height long; the recursion
// builds the rest. A positive lean turns the trunk counterclockwise, i.e. leftward on screen.
void deadTree(QPainter& p, QPointF base, qreal height, Rng& rng, const QColor& colour, qreal lean) {
    const qreal width = height * 0.07;
    // Roots spread at the foot.
    for (int i = 0; i < 4; ++i) {
        const qreal dx = rng.range(-1.0, 1.0) * width * 2.2;
        // Each root starts 0.6 trunk widths above the base and ends up to 2.2 widths to either
        // side, up to 0.4 widths below the base, tapering from 0.7 to 0.15 widths.
        stroke(p, base + QPointF(0, -width * 0.6), base + QPointF(dx, rng.range(0, width * 0.4)), width * 0.7,
               width * 0.15, colour);
    }
    branch(p, base, kPi / 2 + lean, height * 0.42, width, 6, rng, colour);
}

// Builds a closed silhouette: from the band's bottom-left, a ridge sampled every 3 units, then
// back along the bottom.
void treeLine(QPainter& p, const QRectF& band, const QColor& colour, std::uint32_t seed, qreal roughness) {
    QPainterPath path;
    path.moveTo(band.bottomLeft());
    Rng rng(seed);
    // The loop and the closing point both run 4 units past the right edge, so the silhouette
    // covers it whatever the band's width.
    for (qreal x = band.left(); x <= band.right() + 4; x += 3) {
        const float n = fbm(static_cast<float>(x / 60.0), 0.5f, 4, seed);
        // Noise at x / 60 gives features some 60 units wide; n = 0 puts the ridge a quarter of the
        // way up the band, n = 1 at its top. A spike can rise above the top by up to a quarter of
        // the band times roughness.
        qreal y = band.bottom() - band.height() * (0.25 + 0.75 * n);
        // Spiky crowns of firs and bare tops break the edge.
        if (rng.chance(0.18 * roughness)) y -= rng.range(0, band.height() * 0.25 * roughness);
        path.lineTo(x, y);
    }
    path.lineTo(band.bottomRight() + QPointF(4, 0));
    path.closeSubpath();
    const PainterStateGuard guard(p);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
}

// Each reed has a base jittered by up to 3 units in y, a height of 40–100% of height and a tip
// shifted sideways by up to 35% of its own height; the quadratic's control point stays near the
// base x, so the blade rises upright and bends near the top.
void reeds(QPainter& p, qreal x0, qreal x1, qreal baseY, qreal height, int count, Rng& rng, const QColor& colour) {
    const PainterStateGuard guard(p);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < count; ++i) {
        const qreal x = rng.range(x0, x1);
        const qreal h = height * rng.range(0.4, 1.0);
        const qreal bend = rng.range(-0.35, 0.35) * h;
        const QPointF a(x, baseY + rng.range(-3, 3)), tip(x + bend, a.y() - h);
        QPainterPath blade;
        blade.moveTo(a);
        blade.quadTo(QPointF(x + bend * 0.1, a.y() - h * 0.6), tip);
        p.setPen(QPen(shade(colour, rng.range(0.7, 1.3)), rng.range(1.0, 2.4), Qt::SolidLine, Qt::RoundCap));
        p.drawPath(blade);
        if (rng.chance(0.2)) {  // a bulrush head
            p.setPen(QPen(shade(colour, 0.6), 4.5, Qt::SolidLine, Qt::RoundCap));
            // Positive y is downward, so the head hangs from 6 to 16 units below the tip, along
            // the blade's top.
            p.drawLine(tip + QPointF(0, 6), tip + QPointF(0, 16));
        }
    }
}

// The gradient is painted first and the Rng is seeded only after, so the same seed always places
// the same streaks and scum.
void swampWater(QPainter& p, const QRectF& r, qreal moonX, std::uint32_t seed, qreal sheen) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(30, 40, 48));
    g.setColorAt(0.25, QColor(14, 20, 24));
    g.setColorAt(1, QColor(6, 9, 10));
    p.fillRect(r, g);
    Rng rng(seed);
    const PainterStateGuard guard(p);
    p.setPen(Qt::NoPen);
    // Ripples catch the sky in thin streaks that widen toward the viewer.
    for (int i = 0; i < 420; ++i) {
        const qreal t = rng.uniform();
        // Squaring t crowds the streaks toward the top, the far water: t = 0.5 lands a quarter of
        // the way down.
        const qreal y = r.top() + t * t * r.height();
        // Grows from 1 at the top to 15 at the bottom and scales both length and thickness: at the
        // bottom a streak is 40–175 units long and 3.5 thick.
        const qreal near = 1 + 14 * (y - r.top()) / r.height();
        // Streaks under the moon spread over a width of 80 units at the top, widening to 300 at t
        // = 1.
        const qreal spread = (rng.uniform() - 0.5) * (80 + 220 * t);
        const bool underMoon = rng.chance(0.6);
        const qreal x = underMoon ? moonX + spread : r.left() + rng.uniform() * r.width();
        const qreal len = rng.range(6, 26) * near * 0.45;
        // Moonlit streaks are brighter than the rest; both fade by up to 60% toward the bottom.
        // The clamp keeps large sheen values within a valid alpha.
        const int a = static_cast<int>((underMoon ? rng.range(40, 150) : rng.range(10, 45)) * sheen * (1.0 - 0.6 * t));
        p.setBrush(QColor(190, 205, 200, std::clamp(a, 0, 255)));
        p.drawRoundedRect(QRectF(x - len / 2, y, len, 0.8 + near * 0.18), 1, 1);
    }
    // Green scum floats in patches.
    for (int i = 0; i < 70; ++i) {
        const qreal t = rng.range(0.2, 1.0);
        const QPointF c(r.left() + rng.uniform() * r.width(), r.top() + t * r.height());
        // drawEllipse takes radii, so w is a half-width of 10–60 units scaled by t, and patches
        // lie flat at 12% of that.
        const qreal w = rng.range(10, 60) * t, h = w * 0.12;
        p.setBrush(QColor(40, 56, 34, rng.irange(40, 110)));
        p.drawEllipse(c, w, h);
    }
}

void ground(QPainter& p, const QPolygonF& area, const QColor& dark, const QColor& light, std::uint32_t seed) {
    QPainterPath path;
    path.addPolygon(area);
    textured(p, path, dark, light, 40, seed, 1.6f, 5);
}

// Works in a local frame: origin at the base, rotated by tilt degrees, the stone centred on x = 0
// and rising into negative y. Kind 1 is a cross, 2 an obelisk, 3 a broken slab, any other value a
// rounded slab.
void gravestone(QPainter& p, QPointF base, qreal w, qreal h, qreal tilt, int kind, std::uint32_t seed) {
    const PainterStateGuard guard(p);
    p.translate(base);
    p.rotate(tilt);
    QPainterPath shape;
    switch (kind) {
        case 1: {  // cross
            const qreal bar = w * 0.28;
            shape.addRect(QRectF(-bar / 2, -h, bar, h));
            shape.addRect(QRectF(-w / 2, -h * 0.78, w, bar));
            break;
        }
        case 2: {  // obelisk
            QPolygonF o;
            o << QPointF(-w / 2, 0) << QPointF(-w * 0.32, -h * 0.88) << QPointF(0, -h) << QPointF(w * 0.32, -h * 0.88)
              << QPointF(w / 2, 0);
            shape.addPolygon(o);
            shape.closeSubpath();
            break;
        }
        case 3: {  // broken slab
            shape.moveTo(-w / 2, 0);
            shape.lineTo(-w / 2, -h * 0.7);
            shape.lineTo(-w * 0.1, -h * 0.55);
            shape.lineTo(w * 0.15, -h * 0.8);
            shape.lineTo(w / 2, -h * 0.62);
            shape.lineTo(w / 2, 0);
            shape.closeSubpath();
            break;
        }
        default: {  // rounded slab
            shape.moveTo(-w / 2, 0);
            shape.lineTo(-w / 2, -h + w / 2);
            // Sweeps clockwise from the left point over the top to the right one: a half circle of
            // diameter w capping sides that rise to h - w / 2.
            shape.arcTo(QRectF(-w / 2, -h, w, w), 180, -180);
            shape.lineTo(w / 2, 0);
            shape.closeSubpath();
        }
    }
    textured(p, shape, QColor(46, 50, 54), QColor(84, 90, 92), 5, seed, 1.2f);
    // Moonlit left edge, dark right side.
    p.setClipPath(shape);
    QLinearGradient g(QPointF(-w / 2, 0), QPointF(w / 2, 0));
    g.setColorAt(0, QColor(200, 215, 220, 70));
    g.setColorAt(0.3, QColor(200, 215, 220, 0));
    g.setColorAt(0.7, QColor(0, 0, 0, 0));
    g.setColorAt(1, QColor(0, 0, 0, 140));
    p.fillRect(shape.boundingRect(), g);
    // Moss creeps up from the ground.
    QLinearGradient moss(QPointF(0, 0), QPointF(0, -h * 0.5));
    moss.setColorAt(0, QColor(20, 30, 16, 200));
    moss.setColorAt(1, QColor(20, 30, 16, 0));
    // Past its end at half the height the gradient holds its transparent last colour, so moss
    // covers only the lower half.
    p.fillRect(shape.boundingRect(), moss);
}

// A rectangle with a half-circle top of diameter r.width(), used for windows and the door.
QPainterPath arch(const QRectF& r) {
    QPainterPath shape;
    shape.moveTo(r.bottomLeft());
    shape.lineTo(r.left(), r.top() + r.width() / 2);
    shape.arcTo(QRectF(r.left(), r.top(), r.width(), r.width()), 180, -180);
    shape.lineTo(r.bottomRight());
    shape.closeSubpath();
    return shape;
}

// Every position is a fraction of r through at(): x from 0 at the left to 1 at the right, y from 0
// at the top to 1 at the bottom. The spire reaches 0.12 above r, the west roof 0.02 left of it and
// the steps 0.04 below it.
void house(QPainter& p, const QRectF& r, std::uint32_t seed, bool litWindow, bool frontDoor) {
    Rng rng(seed);
    const qreal W = r.width(), H = r.height();
    auto at = [&](qreal x, qreal y) { return QPointF(r.left() + x * W, r.top() + y * H); };
    auto rect = [&](qreal x0, qreal y0, qreal x1, qreal y1) { return QRectF(at(x0, y0), at(x1, y1)); };

    QPainterPath body;
    body.addRect(rect(0.18, 0.38, 0.78, 1.0));  // main block
    body.addRect(rect(0.0, 0.56, 0.2, 1.0));    // west wing
    body.addRect(rect(0.76, 0.5, 0.98, 1.0));   // east wing
    body.addRect(rect(0.63, 0.12, 0.75, 1.0));  // tower
    QPolygonF roof;
    roof << at(0.15, 0.4) << at(0.34, 0.13) << at(0.6, 0.13) << at(0.81, 0.4);
    body.addPolygon(roof);
    QPolygonF westRoof;
    westRoof << at(-0.02, 0.57) << at(0.09, 0.42) << at(0.22, 0.57);
    body.addPolygon(westRoof);
    QPolygonF eastRoof;
    eastRoof << at(0.74, 0.51) << at(0.87, 0.34) << at(1.0, 0.51);
    body.addPolygon(eastRoof);
    QPolygonF spire;
    spire << at(0.615, 0.13) << at(0.69, -0.12) << at(0.765, 0.13);
    body.addPolygon(spire);
    body.addRect(rect(0.27, 0.06, 0.31, 0.2));  // chimneys
    body.addRect(rect(0.52, 0.03, 0.555, 0.17));
    // Merges the overlapping rectangles and roofs into one outline, so the fill leaves no holes
    // where the parts overlap.
    body = body.simplified();
    // The roof has fallen in at one place.
    QPainterPath hole;
    hole.moveTo(at(0.4, 0.12));
    hole.lineTo(at(0.43, 0.2));
    hole.lineTo(at(0.46, 0.16));
    hole.lineTo(at(0.5, 0.24));
    hole.lineTo(at(0.53, 0.12));
    hole.closeSubpath();
    body = body.subtracted(hole);

    textured(p, body, QColor(9, 11, 14), QColor(24, 27, 32), 6, seed, 1.2f);
    {
        const PainterStateGuard guard(p);
        p.setClipPath(body);
        // Moonlight grazes the west faces and roof slopes.
        QLinearGradient light(at(0, 0), at(1, 0.4));
        light.setColorAt(0, QColor(120, 140, 160, 60));
        light.setColorAt(0.6, QColor(120, 140, 160, 0));
        p.fillRect(body.boundingRect(), light);
        // Roof: rows of slates.
        p.setPen(QPen(QColor(0, 0, 0, 110), std::max(1.0, H * 0.004)));
        for (int i = 1; i < 9; ++i) {
            const qreal y = 0.13 + i * 0.03;
            // The line ends follow the roof's slopes, which run 0.7 and 0.78 across per unit down,
            // so each slate row spans the roof; the clip trims what is left over.
            p.drawLine(at(0.34 - (y - 0.13) * 0.7, y), at(0.6 + (y - 0.13) * 0.78, y));
        }
    }

    // Windows: tall and arched; most black, some broken, one glowing.
    {
        const PainterStateGuard guard(p);
        p.setPen(Qt::NoPen);
        struct Win {
            qreal x, y;
        };
        std::vector<Win> windows;
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 5; ++col) windows.push_back({0.22 + col * 0.08, 0.47 + row * 0.24});
        windows.push_back({0.05, 0.66});
        windows.push_back({0.12, 0.66});
        windows.push_back({0.81, 0.6});
        windows.push_back({0.9, 0.6});
        windows.push_back({0.665, 0.22});
        windows.push_back({0.665, 0.4});
        // Index 7 is the main block's lower row, third column, at x 0.38, y 0.71.
        const int lit = litWindow ? 7 : -1;
        for (size_t i = 0; i < windows.size(); ++i) {
            const Win& w = windows[i];
            // Among the sixteen, only the window at x 0.38, y 0.71 meets this test. Skipped
            // windows draw no random numbers, so the door also changes which shutters hang loose
            // and where the cracks run.
            if (frontDoor && w.x > 0.36 && w.x < 0.44 && w.y > 0.6) continue;  // the door's place
            const QRectF wr = rect(w.x, w.y, w.x + 0.04, w.y + 0.13);
            const QPainterPath shape = arch(wr);
            if (static_cast<int>(i) == lit) {
                p.setBrush(QColor(220, 150, 60));
                p.drawPath(shape);
                glow(p, wr.center(), wr.height() * 1.6, QColor(200, 120, 40, 120));
            } else {
                QLinearGradient g(wr.topLeft(), wr.bottomRight());
                g.setColorAt(0, QColor(40, 54, 66));
                g.setColorAt(0.5, QColor(4, 6, 8));
                p.setBrush(g);
                p.drawPath(shape);
            }
            // Crossbars, and on some the shutters hang loose.
            p.setBrush(QColor(8, 9, 10));
            p.drawRect(QRectF(wr.center().x() - wr.width() * 0.05, wr.top(), wr.width() * 0.1, wr.height()));
            // Both bars are a tenth of the window's width thick, the horizontal one included.
            p.drawRect(QRectF(wr.left(), wr.center().y(), wr.width(), wr.width() * 0.1));
            if (rng.chance(0.35)) {
                const PainterStateGuard guard(p);
                // The shutter hangs from a point just right of the window's top-right corner and
                // swings 8–22 degrees clockwise.
                p.translate(wr.topRight() + QPointF(wr.width() * 0.1, 0));
                p.rotate(rng.range(8, 22));
                p.setBrush(QColor(16, 18, 20));
                p.drawRect(QRectF(0, 0, wr.width() * 0.5, wr.height()));
            }
        }
        if (frontDoor) {
            const QRectF door = rect(0.39, 0.75, 0.47, 1.0);
            p.setBrush(QColor(20, 14, 10));
            p.drawPath(arch(door));
            p.setBrush(QColor(2, 2, 3));
            p.drawRect(QRectF(door.left() + door.width() * 0.5, door.top() + door.width() * 0.5, door.width() * 0.08,
                              door.height()));
            // Steps.
            for (int s = 0; s < 3; ++s) {
                // Three steps from 0.98 down to 1.04 of the height, each one 0.02 wider on both
                // sides and a little lighter than the last.
                const qreal y = 1.0 + s * 0.02;
                p.setBrush(QColor(40 + s * 6, 44 + s * 6, 48 + s * 6));
                p.drawRect(rect(0.37 - s * 0.02, y - 0.02, 0.49 + s * 0.02, y));
            }
        }
    }
    // Cracks run down the walls.
    const PainterStateGuard guard(p);
    p.setPen(QPen(QColor(0, 0, 0, 170), std::max(1.0, W * 0.002)));
    for (int i = 0; i < 5; ++i) {
        QPointF a = at(rng.range(0.2, 0.75), rng.range(0.4, 0.6));
        QPainterPath crack;
        crack.moveTo(a);
        for (int s = 0; s < 6; ++s) {
            // Each crack takes six steps downward of 1–4% of the height, so it runs 6–24% of the
            // height down.
            a += QPointF(rng.range(-0.012, 0.012) * W, rng.range(0.01, 0.04) * H);
            crack.lineTo(a);
        }
        p.drawPath(crack);
    }
}

void ironGate(QPainter& p, const QRectF& r, std::uint32_t seed) {
    Rng rng(seed);
    const qreal W = r.width(), H = r.height();
    // Each pillar takes 12% of the width; the leaves fill what lies between.
    const qreal pillarW = W * 0.12;
    // Stone pillars with ball caps.
    for (int side = 0; side < 2; ++side) {
        const qreal x = side == 0 ? r.left() : r.right() - pillarW;
        QPainterPath pillar;
        pillar.addRect(QRectF(x, r.top() + H * 0.12, pillarW, H * 0.88));
        pillar.addRect(QRectF(x - pillarW * 0.12, r.top() + H * 0.1, pillarW * 1.24, H * 0.05));
        pillar.addEllipse(QPointF(x + pillarW / 2, r.top() + H * 0.06), pillarW * 0.32, pillarW * 0.32);
        // Each pillar's texture is seeded through Seeds with its side index.
        textured(p, pillar, QColor(40, 42, 42), QColor(76, 78, 74), 5, Seeds(seed)("pillar", side), 1.2f);
        const PainterStateGuard guard(p);
        p.setClipPath(pillar);
        QLinearGradient g(QPointF(x, 0), QPointF(x + pillarW, 0));
        g.setColorAt(0, QColor(190, 205, 215, 60));
        g.setColorAt(0.4, QColor(0, 0, 0, 0));
        g.setColorAt(1, QColor(0, 0, 0, 150));
        p.fillRect(pillar.boundingRect(), g);
        p.setPen(QPen(QColor(0, 0, 0, 120), 1.2));
        for (qreal y = r.top() + H * 0.2; y < r.bottom(); y += H * 0.07)
            p.drawLine(QPointF(x, y), QPointF(x + pillarW, y));
    }
    // Two leaves of bars; the right one has dropped off its upper hinge.
    const qreal inner0 = r.left() + pillarW, inner1 = r.right() - pillarW;
    const qreal mid = (inner0 + inner1) / 2;
    const QColor iron(16, 12, 10), rust(120, 62, 30);
    for (int leaf = 0; leaf < 2; ++leaf) {
        const PainterStateGuard guard(p);
        const qreal x0 = leaf == 0 ? inner0 : mid, x1 = leaf == 0 ? mid : inner1;
        if (leaf == 1) {
            // Turns the right leaf 4 degrees about its lower outer corner, the hinge it still
            // hangs on.
            p.translate(x1, r.bottom());
            p.rotate(4);
            p.translate(-x1, -r.bottom());
        }
        const qreal top = r.top() + H * 0.2, bottom = r.bottom() - H * 0.03;
        const int bars = 7;
        for (int b = 0; b <= bars; ++b) {
            // Eight bars per leaf, at the centres of eight equal slots.
            const qreal x = x0 + (x1 - x0) * (b + 0.5) / (bars + 1);
            // The leaves meet in an arch.
            const qreal u = (x - inner0) / (inner1 - inner0);
            const qreal archTop = top - H * 0.12 * std::sin(u * kPi);
            stroke(p, QPointF(x, bottom), QPointF(x, archTop), W * 0.011, W * 0.011, iron);
            stroke(p, QPointF(x - W * 0.002, bottom), QPointF(x - W * 0.002, archTop), W * 0.003, W * 0.003,
                   withAlpha(rust, 150));
            QPolygonF tip;
            tip << QPointF(x - W * 0.012, archTop) << QPointF(x, archTop - H * 0.05) << QPointF(x + W * 0.012, archTop);
            p.setPen(Qt::NoPen);
            p.setBrush(iron);
            p.drawPolygon(tip);
        }
        for (qreal ry : {0.28, 0.62, 0.9}) {
            const qreal y = r.top() + H * ry;
            stroke(p, QPointF(x0, y), QPointF(x1, y), W * 0.016, W * 0.016, iron);
            stroke(p, QPointF(x0, y - W * 0.004), QPointF(x1, y - W * 0.004), W * 0.004, W * 0.004,
                   withAlpha(rust, 170));
        }
        // Scrolls between the upper rails.
        p.setPen(QPen(iron, W * 0.006));
        p.setBrush(Qt::NoBrush);
        for (int s = 0; s < 3; ++s) {
            const qreal cx = x0 + (x1 - x0) * (s + 0.5) / 3;
            // Three loops per leaf at 36% of the height, between the rails at 28% and 62%.
            p.drawEllipse(QPointF(cx, r.top() + H * 0.36), W * 0.03, H * 0.05);
        }
    }
    // Rust streaks and flakes.
    const PainterStateGuard guard(p);
    p.setPen(Qt::NoPen);
    // Drawn after both leaves and outside their guards, so the flakes are placed in the gate's
    // unturned frame.
    for (int i = 0; i < 260; ++i) {
        p.setBrush(withAlpha(mix(rust, QColor(170, 90, 40), rng.uniform()), rng.irange(40, 130)));
        p.drawEllipse(QPointF(rng.range(inner0, inner1), rng.range(r.top() + H * 0.15, r.bottom())),
                      rng.range(0.6, 2.2), rng.range(0.6, 2.2));
    }
}

void rubble(QPainter& p, const QRectF& r, std::uint32_t seed, const QColor& colour) {
    Rng rng(seed);
    QPainterPath heap;
    heap.moveTo(r.bottomLeft());
    // With both control points at the top, the curve peaks at 3t(1 - t) = 0.75 of the height, at
    // its middle.
    heap.cubicTo(QPointF(r.left() + r.width() * 0.25, r.top()), QPointF(r.left() + r.width() * 0.6, r.top()),
                 r.bottomRight());
    heap.closeSubpath();
    textured(p, heap, shade(colour, 0.35), colour, 6, seed, 2.0f);
    const PainterStateGuard guard(p);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i) {
        const qreal u = rng.uniform();
        // Stones are placed under a sine arch that reaches 90% of the height, so near the middle
        // some sit above the heap's 75% outline.
        const qreal top = r.bottom() - (r.height() * 0.9) * std::sin(u * kPi);
        const QPointF c(r.left() + u * r.width(), rng.range(top, r.bottom()));
        const qreal s = rng.range(0.03, 0.09) * r.width();
        QPolygonF stone;
        for (int k = 0; k < 6; ++k) {
            const qreal a = k * kPi / 3 + rng.range(-0.3, 0.3);
            // A hexagon with jittered angles and radii, flattened to 0.6 of its width; stones
            // drawn later cover earlier ones.
            stone << c + QPointF(std::cos(a) * s * rng.range(0.6, 1.0), std::sin(a) * s * 0.6 * rng.range(0.6, 1.0));
        }
        p.setBrush(shade(colour, rng.range(0.5, 1.2)));
        p.drawPolygon(stone);
        p.setBrush(QColor(0, 0, 0, 90));
        p.drawEllipse(c + QPointF(s * 0.3, s * 0.4), s * 0.6, s * 0.2);
    }
}

}  // namespace paint
