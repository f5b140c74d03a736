// Below ground: the cellar, the secret passage and the crypt.
#include "Interior.h"

#include "paint/Figures.h"
#include "paint/Nature.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace paint;
using namespace scenes::interior;

namespace scenes {

namespace {

// The room size as a QSizeF, the form Room3D takes; it holds the same 745 by 609 as kRoom.
const QSizeF kSize(kRoom);

// Dark wet streaks and mould down the stone walls.
void damp(QPainter& p, const Room3D& r, int count, std::uint32_t seed) {
    // Each room passes its own seed, so the streaks land in the same places on every run.
    Rng rng(seed);
    const PainterStateGuard guard(p);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        // A fair coin picks the left or the right wall, so the count only roughly splits between
        // them.
        const int side = rng.chance(0.5) ? -1 : 1;
        // The streak starts between 1.2 and the room's height and, a line below, runs down to
        // between 0 and 0.6.
        const qreal z = rng.range(1.0, r.depth - 0.3), top = rng.range(1.2, r.height);
        const QPointF a = r.at(side * r.width / 2, top, z), b = r.at(side * r.width / 2, rng.range(0, 0.6), z);
        // The gradient runs from the streak's top to its foot: clear at the top, darkest and
        // greenest at the foot, so each streak fades in as it runs down.
        QLinearGradient g(a, b);
        g.setColorAt(0, QColor(10, 14, 8, 0));
        g.setColorAt(0.3, QColor(10, 14, 8, 120));
        g.setColorAt(1, QColor(24, 40, 16, 150));
        p.setBrush(g);
        // Width scales with scaleAt(z), so streaks deeper in the room come out narrower on screen.
        const qreal w = r.scaleAt(z) * rng.range(0.05, 0.15);
        // The rect is centred on a's x and runs from a's y down to b's y; a and b share x and z,
        // so it stands upright.
        p.drawRect(QRectF(a.x() - w / 2, a.y(), w, b.y() - a.y()));
    }
}

// The glow of the hero's own candle, from below the picture.
void heldCandle(QPainter& p) {
    // Centred 5% of the picture's height below its bottom edge with a radius of 70% of its width,
    // so only the upper part of the glow shows, warming the lower middle.
    glow(p, QPointF(kRoom.width() * 0.5, kRoom.height() * 1.05), kRoom.width() * 0.7, QColor(200, 120, 50, 70));
}

// A barrel standing on base, w wide and h tall, painted straight onto the picture with no Room3D.
void barrel(QPainter& p, QPointF base, qreal w, qreal h, std::uint32_t seed) {
    QPainterPath b;
    b.moveTo(base + QPointF(-w * 0.42, 0));
    // The control points sit at 0.56 of the width against 0.42 at the ends, so the staves bulge:
    // widest across the middle, narrower at rim and foot.
    b.cubicTo(base + QPointF(-w * 0.56, -h * 0.35), base + QPointF(-w * 0.56, -h * 0.65),
              base + QPointF(-w * 0.42, -h));
    b.lineTo(base + QPointF(w * 0.42, -h));
    b.cubicTo(base + QPointF(w * 0.56, -h * 0.65), base + QPointF(w * 0.56, -h * 0.35), base + QPointF(w * 0.42, 0));
    b.closeSubpath();
    textured(p, b, QColor(30, 20, 12), QColor(80, 56, 34), 5, seed, 1.5f);
    {
        const PainterStateGuard guard(p);
        // The clip keeps the hoops and the side shading inside the barrel's outline; the hoop
        // lines run a full w each way and are trimmed here.
        p.setClipPath(b);
        p.setPen(QPen(QColor(20, 20, 22), h * 0.04));
        // Two iron hoops, at 18% and 82% of the height up from the base.
        for (qreal t : {0.18, 0.82}) p.drawLine(base + QPointF(-w, -h * t), base + QPointF(w, -h * t));
        // Dark at both edges and clear at 40% across, so the staves look round with the light a
        // little left of centre.
        QLinearGradient g(base + QPointF(-w / 2, 0), base + QPointF(w / 2, 0));
        g.setColorAt(0, QColor(0, 0, 0, 140));
        g.setColorAt(0.4, QColor(0, 0, 0, 0));
        g.setColorAt(1, QColor(0, 0, 0, 170));
        p.fillRect(b.boundingRect(), g);
    }
    // This guard is opened after the clipped block closes, so the dark top ellipse is not cut by
    // the outline's clip and can reach past it.
    const PainterStateGuard guard(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(26, 18, 12));
    p.drawEllipse(QPointF(base.x(), base.y() - h), w * 0.42, h * 0.08);
}

// A stone coffin lid's outline at height y: narrow at the foot, widest at the shoulders.
QPolygonF coffinOutline(const Room3D& r, qreal y, qreal cz, qreal s) {
    // Six (x, z) pairs in units of s: x ±0.3 at the foot (z −0.95), ±0.5 at the shoulders (z
    // 0.35), ±0.36 at the head (z 0.95). With the crypt's s of 0.85 the coffin is 1.615 long, from
    // z 3.79 to 5.41 around cz 4.6.
    const qreal pts[][2] = {{-0.3, -0.95}, {0.3, -0.95}, {0.5, 0.35}, {0.36, 0.95}, {-0.36, 0.95}, {-0.5, 0.35}};
    QPolygonF poly;
    for (const auto& pt : pts) poly << r.at(pt[0] * s, y, cz + pt[1] * s);
    return poly;
}

void coffin(QPainter& p, const Room3D& r, qreal cz, qreal base, qreal height, qreal s, std::uint32_t seed) {
    const Seeds part(seed);
    // Both outlines share the same six points, lifted from base to base + height, so vertex i of
    // bottom lies under vertex i of top.
    const QPolygonF bottom = coffinOutline(r, base, cz, s), top = coffinOutline(r, base + height, cz, s);
    // Side faces from the far ones to the near ones, then the lid.
    std::vector<int> order = {3, 2, 4, 1, 5, 0};
    // Side i joins vertex i to vertex i + 1, wrapping 5 back to 0. Side 3 is the head end
    // (vertices 3 and 4, z +0.95) and side 0 the foot end, so the order paints from the head end
    // towards the foot end in pairs, and later sides cover earlier ones.
    for (int i : order) {
        const int j = (i + 1) % 6;
        QPolygonF side;
        side << bottom.at(i) << bottom.at(j) << top.at(j) << top.at(i);
        texturedPolygon(p, side, QColor(14, 8, 6), QColor(50, 30, 20), 5, part("side", i));
    }
    // The lid is painted last so it covers the tops of all six sides.
    texturedPolygon(p, top, QColor(30, 18, 12), QColor(74, 48, 30), 5, part("lid"));
    // A tarnished silver cross on the lid.
    const QPointF head = r.at(0, base + height, cz + 0.6 * s), foot = r.at(0, base + height, cz - 0.6 * s);
    stroke(p, head, foot, 4, 6, QColor(150, 150, 140));
    const QPointF armL = r.at(-0.22 * s, base + height, cz + 0.3 * s),
                  armR = r.at(0.22 * s, base + height, cz + 0.3 * s);
    stroke(p, armL, armR, 4, 4, QColor(150, 150, 140));
}

}  // namespace

QImage cellar() {
    // Every random part of the picture takes its own named seed from this one, so changing one
    // part leaves the others where they were.
    const Seeds seed("cellar");
    Canvas c(kRoom, Qt::black);
    QPainter& p = c.p;
    // The crack below starts at y 2.6 and lies at z 6.49, matching the 2.6 and 6.5 given here;
    // changing these numbers means moving those too.
    Room3D r(kSize, 5, 2.6, 6.5, 1.5, 420);
    r.shell(p, {Walls::Stone, Floor::Earth, QColor(64, 62, 56), QColor(52, 44, 34), QColor(30, 28, 26)}, seed("shell"));
    damp(p, r, 24, seed("damp"));
    // The south wall has cracked from floor to vault.
    Rng rng(seed("crack"));
    QPolygonF crack;
    qreal x = 0.3;
    // Steps of 0.16 from 2.6 down to 0 give about 17 points, each one drifting sideways by up to
    // 0.12.
    for (qreal y = 2.6; y >= 0; y -= 0.16) {
        crack << r.at(x, y, 6.49);
        x += rng.range(-0.12, 0.12);
    }
    p.setPen(QPen(QColor(4, 3, 2), 5));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(crack);
    p.setPen(QPen(QColor(4, 3, 2), 2));
    // A short side crack at every third point from the third on (2, 5, 8, 11, 14), each three
    // segments long with random pixel offsets.
    for (int i = 2; i < crack.size() - 2; i += 3) {
        QPointF a = crack.at(i);
        for (int k = 0; k < 3; ++k) {
            const QPointF b = a + QPointF(rng.range(-14, 14), rng.range(-4, 10));
            p.drawLine(a, b);
            a = b;
        }
    }
    // The stair down from the hall, with its trapdoor light.
    const int steps = 9;
    // Step i is 0.3 deep and (i + 1) × 0.28 tall, so the top step (i 8) reaches 2.52 high at z
    // 4.3; painting from the top step down lets each lower step cover the one behind it.
    for (int i = steps - 1; i >= 0; --i)
        r.box(p, {-2.5, 0, 1.6 + i * 0.3}, {-1.6, (i + 1) * 0.28, 1.6 + (i + 1) * 0.3}, QColor(66, 50, 34),
              seed("step", i));
    // The light sits at x −2.05, the stair's middle, at y 2.6 and z 4.3, above the top step.
    glow(p, r.at(-2.05, 2.6, 4.3), 90, QColor(200, 140, 70, 80));
    // Rubble heaped in the corner, and the rats.
    const QPointF heap = r.at(1.4, 0, 5.4);
    rubble(p, QRectF(heap.x() - 120, heap.y() - 70, 240, 76), 540, QColor(90, 84, 74));
    // Both barrels take their width and height from scaleAt at their own z, so the one at z 3.4
    // comes out smaller than the one at 2.6.
    barrel(p, r.at(2.0, 0, 2.6), r.scaleAt(2.6) * 0.6, r.scaleAt(2.6) * 0.85, seed("barrel", 0));
    barrel(p, r.at(1.6, 0, 3.4), r.scaleAt(3.4) * 0.6, r.scaleAt(3.4) * 0.85, seed("barrel", 1));
    const V3 rats[] = {{0.4, 0, 4.8}, {-0.6, 0, 3.6}, {1.0, 0, 4.2}, {-0.2, 0, 2.6},
                       {0.6, 0, 1.9}, {-1.2, 0, 5.6}, {1.6, 0, 5.9}};
    // The rats alternate on the fourth argument by even and odd index, and each gets its own seed
    // from its index.
    for (size_t i = 0; i < std::size(rats); ++i)
        rat(p, r.at(rats[i]), r.scaleAt(rats[i].z) * 0.009, i % 2 == 0, false, seed("rat", static_cast<int>(i)));
    cobweb(p, QPointF(0, 0), 120, 0, seed("cobweb", 0));
    cobweb(p, QPointF(kRoom.width(), 0), 100, 1, seed("cobweb", 1));
    // The candle glow goes on before gloom, so the gloom darkens the glow too.
    heldCandle(p);
    gloom(p, 1.0);
    return c.done(seed("finish"), kIndoorVignette);
}

QImage passage() {
    const Seeds seed("passage");
    Canvas c(kRoom, Qt::black);
    QPainter& p = c.p;
    // A long narrow box, 12 deep against 2.4 wide; the blood below sits at ±1.2, half of this
    // width.
    Room3D r(kSize, 2.4, 2.4, 12, 1.5, 380);
    r.shell(p, {Walls::Stone, Floor::Stone, QColor(58, 62, 66), QColor(48, 48, 48), QColor(26, 28, 30)}, seed("shell"));
    damp(p, r, 20, seed("damp"));
    // Blood smeared along the walls, run down in streaks.
    Rng rng(seed("blood and rats"));
    for (int i = 0; i < 9; ++i) {
        // Odd streaks go on the right wall and even ones on the left, so the nine alternate.
        const int side = i % 2 ? 1 : -1;
        const qreal z = rng.range(1.2, 8.0), y = rng.range(0.8, 1.6);
        const QPointF a = r.at(side * 1.2, y, z),
                      b = r.at(side * 1.2, y + rng.range(-0.2, 0.2), z + rng.range(0.6, 1.4));
        const qreal w = r.scaleAt(z) * 0.12;
        // Four overlapping strokes, each shifted down a quarter and a fifth of w at its two ends,
        // make one broad smear.
        for (int k = 0; k < 4; ++k)
            stroke(p, a + QPointF(0, k * w * 0.25), b + QPointF(0, k * w * 0.2), w * 0.4, w * 0.15,
                   QColor(64, 6, 8, 120));
        // Drips start at random points along the smear and run straight down by 0.15 to 0.5 of
        // scaleAt(z).
        for (int k = 0; k < 4; ++k) {
            const QPointF top = a + (b - a) * rng.uniform();
            stroke(p, top, top + QPointF(0, r.scaleAt(z) * rng.range(0.15, 0.5)), w * 0.12, w * 0.05,
                   QColor(60, 4, 6, 150));
        }
    }
    // Dead rats all along the floor.
    for (int i = 0; i < 16; ++i) {
        // The rats stay within ±0.9 of the middle, inside the walls at ±1.2.
        const qreal z = rng.range(1.2, 10.0);
        rat(p, r.at(rng.range(-0.9, 0.9), 0, z), r.scaleAt(z) * 0.008, rng.chance(0.5), true, seed("rat", i));
    }
    // Cold breath of the dark ahead.
    fog(p, QRectF(0, 300, kRoom.width(), 300), QColor(120, 140, 160), 0.35f, 50, seed("breath"));
    heldCandle(p);
    gloom(p, 1.1);
    return c.done(seed("finish"), kIndoorVignette);
}

QImage crypt(bool slabOpen) {
    const Seeds seed("crypt");
    Canvas c(kRoom, Qt::black);
    QPainter& p = c.p;
    Room3D r(kSize, 6, 3.4, 7.5, 1.5, 400);
    r.shell(p, {Walls::Stone, Floor::Stone, QColor(60, 62, 64), QColor(50, 50, 50), QColor(34, 34, 36)}, seed("shell"));
    damp(p, r, 16, seed("damp"));
    // The slab in the vault over the coffin: shut, or pushed aside to the night.
    const QPolygonF slab = r.quad({-0.6, 3.4, 4.0}, {0.6, 3.4, 4.0}, {0.6, 3.4, 5.2}, {-0.6, 3.4, 5.2});
    // Only the open state draws the roots and the dust, each from its own seed, so the shut and
    // open pictures share the same walls, statues, coffin and fog.
    if (slabOpen) {
        QLinearGradient sky(slab.boundingRect().topLeft(), slab.boundingRect().bottomLeft());
        sky.setColorAt(0, QColor(30, 44, 60));
        sky.setColorAt(1, QColor(80, 100, 114));
        p.setPen(QPen(QColor(10, 10, 10), 4));
        p.setBrush(sky);
        p.drawPolygon(slab);
        glow(p, slab.boundingRect().center(), 60, QColor(220, 230, 230, 150));
        // Roots hang through the hole.
        Rng roots(seed("roots"));
        for (int i = 0; i < 7; ++i) {
            // Each root starts near a corner of the slab, moved up to 20 pixels sideways, and
            // hangs in four jointed segments of 8 to 18 pixels each.
            QPointF a = slab.at(roots.irange(0, 3)) + QPointF(roots.range(-20, 20), 0);
            for (int k = 0; k < 4; ++k) {
                const QPointF b = a + QPointF(roots.range(-6, 6), roots.range(8, 18));
                stroke(p, a, b, 2.5, 1.5, QColor(30, 24, 16));
                a = b;
            }
        }
        QPolygonF shaft;
        // The shaft joins the hole's first two corners to a wider strip of floor, x ±0.9 at z 4.4,
        // so the light spreads as it falls.
        shaft << slab.at(0) << slab.at(1) << r.at(0.9, 0, 4.4) << r.at(-0.9, 0, 4.4);
        lightShaft(p, shaft, slab.boundingRect().center(), r.at(0, 0, 4.4), QColor(150, 180, 200, 90));
        // The slab itself lies broken on the floor.
        r.box(p, {1.2, 0, 2.6}, {2.3, 0.15, 3.5}, QColor(80, 80, 78), seed("slab"));
        rubble(p, QRectF(r.at(-1.5, 0, 3.0).x() - 60, r.at(-1.5, 0, 3.0).y() - 30, 120, 32), seed("rubble"),
               QColor(90, 88, 82));
    } else {
        p.setPen(QPen(QColor(0, 0, 0, 200), 3));
        p.setBrush(QColor(46, 46, 48));
        p.drawPolygon(slab);
    }
    // Statues stand round the walls.
    statue(p, r.at(-2.4, 0, 6.0), r.scaleAt(6.0) * 1.9, 2, seed("statue", 0));
    statue(p, r.at(2.4, 0, 6.2), r.scaleAt(6.2) * 1.9, 0, seed("statue", 1));
    statue(p, r.at(-2.4, 0, 3.8), r.scaleAt(3.8) * 1.7, 1, seed("statue", 2));
    statue(p, r.at(2.4, 0, 3.6), r.scaleAt(3.6) * 1.7, 1, seed("statue", 3));
    // The coffin on its plinth in the middle.
    r.box(p, {-0.75, 0, 3.7}, {0.75, 0.5, 5.5}, QColor(70, 70, 70), seed("plinth"));
    // The coffin's base of 0.5 is the plinth's top, and its outline (about ±0.43 wide, z 3.79 to
    // 5.41) fits inside the plinth's ±0.75 by 3.7 to 5.5.
    coffin(p, r, 4.6, 0.5, 0.38, 0.85, seed("coffin"));
    candle(p, r.at(-0.65, 0.5, 3.8), r.scaleAt(3.8) * 0.25);
    candle(p, r.at(0.65, 0.5, 3.8), r.scaleAt(3.8) * 0.25);
    if (slabOpen) dust(p, QRectF(280, 80, 200, 380), 200, seed("dust"));
    fog(p, QRectF(0, 420, kRoom.width(), 190), QColor(120, 130, 140), 0.3f, 60, seed("fog"));
    gloom(p, 0.95);
    return c.done(seed("finish"), kIndoorVignette);
}

}  // namespace scenes
