/*
 * Paints the furniture and fittings of the house's rooms, most of it through a Room3D so it shares
 * the room's perspective. Pieces are built from Room3D::box calls and projected polygons and rely
 * on painting order, both inside a piece (far legs before near ones) and across calls, so the
 * scene code must paint far pieces first. Pieces with a seed draw their randomness from an Rng or
 * named parts of that seed. chandelier, cobweb, dust and gloom work in plain screen coordinates,
 * gloom over the whole room image.
 */
#include "Interior.h"

#include "paint/Figures.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

using namespace paint;

namespace scenes::interior {

// lo and hi are opposite corners; hi.y is the tabletop height, and the legs always stand on y = 0
// whatever lo.y is.
void table(QPainter& p, const Room3D& r, V3 lo, V3 hi, const QColor& wood, std::uint32_t seed) {
    const qreal leg = 0.07, top = 0.06;
    const Seeds part(seed);
    // Far legs first, then the near ones, then the top over them.
    int legs = 0;
    // Far pair of legs (z = hi.z − leg) before the near pair, then the 0.06-thick top over all
    // four; legs++ gives each leg its own label index.
    for (qreal z : {hi.z - leg, lo.z})
        for (qreal x : {lo.x, hi.x - leg})
            r.box(p, {x, 0, z}, {x + leg, hi.y - top, z + leg}, shade(wood, 0.7), part("leg", legs++));
    r.box(p, {lo.x, hi.y - top, lo.z}, hi, wood, part("top"));
}

void chair(QPainter& p, const Room3D& r, V3 s, bool backNear, const QColor& wood, std::uint32_t seed) {
    const qreal half = 0.22, leg = 0.05;
    // The 0.05-thick back sits on the seat's near edge when backNear, otherwise flush with its far
    // edge.
    const qreal backZ = backNear ? s.z - half : s.z + half - 0.05;
    const Seeds part(seed);
    // The back is drawn first when it is the far side, last when the near one.
    auto back = [&] { r.box(p, {s.x - half, s.y, backZ}, {s.x + half, s.y + 0.6, backZ + 0.05}, wood, part("back")); };
    if (!backNear) back();
    // All four legs share one seed label; the far pair is drawn first.
    for (qreal z : {s.z + half - leg, s.z - half})
        for (qreal x : {s.x - half, s.x + half - leg})
            r.box(p, {x, 0, z}, {x + leg, s.y, z + leg}, shade(wood, 0.7), part("legs"));
    r.box(p, {s.x - half, s.y - 0.05, s.z - half}, {s.x + half, s.y, s.z + half}, wood, part("seat"));
    if (backNear) back();
}

void wardrobe(QPainter& p, const Room3D& r, V3 lo, V3 hi, const QColor& wood, bool doorAjar, std::uint32_t seed) {
    const Seeds part(seed);
    // Grain 0.8 sets the body's texture scale to 6.4 instead of 8.
    r.box(p, lo, hi, wood, part("body"), 0.8);
    const qreal mx = (lo.x + hi.x) / 2;
    const PainterStateGuard guard(p);
    p.setPen(QPen(QColor(0, 0, 0, 200), 2));
    p.drawLine(r.at(mx, lo.y + 0.1, lo.z), r.at(mx, hi.y - 0.1, lo.z));
    // Panels and knobs.
    p.setPen(QPen(QColor(0, 0, 0, 110), 1.2));
    p.setBrush(Qt::NoBrush);
    for (qreal x0 : {lo.x + 0.08, mx + 0.08}) {
        // Each panel is inset 0.08 on both sides of its own leaf: in a 1.0-wide wardrobe the
        // leaves are 0.5 and the panels 0.34 wide.
        const qreal x1 = x0 + (mx - lo.x) - 0.16;
        p.drawPolygon(
            r.quad({x0, lo.y + 0.2, lo.z}, {x1, lo.y + 0.2, lo.z}, {x1, hi.y - 0.2, lo.z}, {x0, hi.y - 0.2, lo.z}));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 120, 70));
    // Knobs sit 0.06 either side of the middle seam, with a fixed 2.2 px radius.
    p.drawEllipse(r.at(mx - 0.06, (lo.y + hi.y) / 2, lo.z), 2.2, 2.2);
    p.drawEllipse(r.at(mx + 0.06, (lo.y + hi.y) / 2, lo.z), 2.2, 2.2);
    if (doorAjar) {
        // The right leaf hangs open on one hinge: darkness inside.
        p.setBrush(QColor(4, 3, 3));
        // The right leaf's opening is filled dark, then the leaf is drawn swung out about its
        // hinge at hi.x, its free edge 0.35 further right and 0.35 nearer the eye.
        p.drawPolygon(r.quad({mx + 0.02, lo.y + 0.05, lo.z}, {hi.x - 0.04, lo.y + 0.05, lo.z},
                             {hi.x - 0.04, hi.y - 0.05, lo.z}, {mx + 0.02, hi.y - 0.05, lo.z}));
        texturedPolygon(p,
                        r.quad({hi.x, lo.y + 0.02, lo.z}, {hi.x + 0.35, lo.y + 0.1, lo.z - 0.35},
                               {hi.x + 0.35, hi.y - 0.12, lo.z - 0.35}, {hi.x, hi.y - 0.02, lo.z}),
                        shade(wood, 0.5), wood, 6, part("open leaf"));
    }
}

namespace {

// One shelf's row of book spines between two projected points.
void books(QPainter& p, QPointF a, QPointF b, qreal height, Rng& rng) {
    // t walks from a (0) to b (1) as a fraction of the row.
    const QPointF d = b - a;
    const qreal len = std::hypot(d.x(), d.y());
    qreal t = 0;
    const PainterStateGuard guard(p);
    p.setPen(Qt::NoPen);
    while (t < 1) {
        // Each book is 3–8 px wide, turned into a fraction of the row: on a 200 px row a 5 px book
        // is 0.025. The max keeps a zero-length row from dividing by zero.
        const qreal w = rng.range(3, 8) / std::max(len, 1.0);
        if (rng.chance(0.08)) {  // a gap where a book is gone
            // A gap skips twice the book's width.
            t += w * 2;
            continue;
        }
        const QColor c =
            QColor::fromHsv(rng.irange(0, 40) + (rng.chance(0.3) ? 180 : 0), rng.irange(80, 180), rng.irange(40, 110));
        const qreal h = height * rng.range(0.7, 1.0);
        const QPointF base = a + d * t;
        // One book in ten leans, its top shifted sideways by up to a quarter of its height.
        const qreal lean = rng.chance(0.1) ? rng.range(-0.25, 0.25) * h : 0;
        QPolygonF spine;
        // The last book is cut at b, so the row never runs past the shelf.
        const QPointF across = d * std::min(w, 1 - t);
        spine << base << base + across << base + across + QPointF(lean, -h) << base + QPointF(lean, -h);
        p.setBrush(c);
        p.drawPolygon(spine);
        p.setBrush(QColor(200, 170, 90, 90));  // gilt band
        // The band sits 80% up the spine, 1.2 px tall and at least 1 px wide.
        p.drawRect(QRectF(base.x() + across.x() * 0.2, base.y() - h * 0.8, std::max(1.0, across.x() * 0.6), 1.2));
        t += w;
    }
}

}  // namespace

void bookcase(QPainter& p, const Room3D& r, V3 lo, V3 hi, std::uint32_t seed) {
    r.box(p, lo, hi, kDarkWood, seed, 0.8);
    // One Rng runs through all shelves, so each shelf's row differs.
    Rng rng(seed);
    // At least two shelves, otherwise one per 0.38 of height, truncated: a 1.9-high case gets 5.
    const int shelves = std::max(2, static_cast<int>((hi.y - lo.y) / 0.38));
    for (int s = 0; s < shelves; ++s) {
        // Shelves are spaced evenly over the height less 0.1, starting 0.08 up; each hollow is
        // 0.04 shorter than the spacing.
        const qreal y = lo.y + 0.08 + s * (hi.y - lo.y - 0.1) / shelves;
        const qreal h = (hi.y - lo.y - 0.1) / shelves - 0.04;
        // Hollow of the shelf, then books standing in it.
        {
            const PainterStateGuard guard(p);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(6, 4, 3));
            p.drawPolygon(r.quad({lo.x + 0.05, y, lo.z}, {hi.x - 0.05, y, lo.z}, {hi.x - 0.05, y + h, lo.z},
                                 {lo.x + 0.05, y + h, lo.z}));
        }
        const QPointF a = r.at(lo.x + 0.05, y, lo.z), b = r.at(hi.x - 0.05, y, lo.z);
        // Book height is the hollow's projected height in pixels at the case's left edge.
        books(p, a, b, (r.at(lo.x, y, lo.z) - r.at(lo.x, y + h, lo.z)).y(), rng);
    }
}

void wallOfBooks(QPainter& p, const Room3D& r, int side, qreal z0, qreal z1, qreal top, std::uint32_t seed) {
    // The case stands 0.35 out from the side wall; face is its front plane, moved toward the room
    // on either side.
    const qreal x = side * r.width / 2, depth = 0.35, face = x - side * depth;
    // The case's front edge toward the room.
    texturedPolygon(p, r.quad({face, 0, z0}, {face, 0, z1}, {face, top, z1}, {face, top, z0}), QColor(20, 12, 8),
                    QColor(50, 34, 22), 6, seed);
    Rng rng(seed);
    // One shelf per 0.4 of height, truncated; a top below 0.4 gives no shelves.
    const int shelves = static_cast<int>(top / 0.4);
    for (int s = 0; s < shelves; ++s) {
        const qreal y = 0.1 + s * top / shelves, h = top / shelves - 0.06;
        // Each shelf is split into bays 0.9 long along z, each inset 0.04 at both ends; the last
        // bay is cut at z1.
        for (qreal z = z0; z < z1 - 0.05; z += 0.9) {
            const qreal za = z + 0.04, zb = std::min(z1, z + 0.9) - 0.04;
            {
                const PainterStateGuard guard(p);
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(5, 3, 2));
                p.drawPolygon(r.quad({face, y, za}, {face, y, zb}, {face, y + h, zb}, {face, y + h, za}));
            }
            // Book height in pixels, measured at the bay's near end za.
            const qreal hp = r.at(face, y, za).y() - r.at(face, y + h, za).y();
            books(p, r.at(face, y, za), r.at(face, y, zb), hp, rng);
        }
    }
}

void dustSheet(QPainter& p, const Room3D& r, V3 lo, V3 hi, std::uint32_t seed) {
    const QPolygonF front = r.quad({lo.x, 0, lo.z}, {hi.x, 0, lo.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z});
    const QPolygonF top = r.quad({lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z});
    QPainterPath shape;
    // The sheet is shaped on the screen bounding box of the projected front and top faces, not in
    // 3D.
    QRectF box = front.boundingRect().united(top.boundingRect());
    Rng rng(seed);
    // A draped silhouette: rounded lumps over the box, hem flaring at the floor.
    shape.moveTo(box.bottomLeft() + QPointF(-box.width() * 0.04, 0));
    shape.cubicTo(box.topLeft() + QPointF(0, box.height() * 0.4), box.topLeft() + QPointF(0, box.height() * 0.05),
                  box.topLeft() + QPointF(box.width() * 0.2, box.height() * rng.range(0.0, 0.15)));
    shape.cubicTo(box.topLeft() + QPointF(box.width() * 0.45, -box.height() * 0.06),
                  box.topRight() + QPointF(-box.width() * 0.3, box.height() * 0.1),
                  box.topRight() + QPointF(-box.width() * 0.12, box.height() * rng.range(0.0, 0.2)));
    shape.cubicTo(box.topRight() + QPointF(0, box.height() * 0.3), box.bottomRight() + QPointF(0, -box.height() * 0.3),
                  box.bottomRight() + QPointF(box.width() * 0.04, 0));
    shape.closeSubpath();
    // Texture first, then a gradient clipped to the sheet darkens it toward the floor, reaching
    // alpha 160 at the bottom.
    textured(p, shape, QColor(54, 56, 58), QColor(104, 104, 100), 10, seed, 1.2f);
    const PainterStateGuard guard(p);
    p.setClipPath(shape);
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0, QColor(0, 0, 0, 0));
    g.setColorAt(1, QColor(0, 0, 0, 160));
    p.fillRect(box.adjusted(-10, -10, 10, 10), g);
    p.setPen(QPen(QColor(40, 40, 44, 140), 1.5));
    // Five folds drop from 30% down the sheet to its bottom, each slanting up to 10 px.
    for (int i = 0; i < 5; ++i) {  // folds
        const qreal x = box.left() + box.width() * rng.range(0.1, 0.9);
        p.drawLine(QPointF(x, box.top() + box.height() * 0.3), QPointF(x + rng.range(-10, 10), box.bottom()));
    }
}

// corner01 0 spreads the web toward +x from the corner, any other value toward −x; screen y grows
// downward, so the web hangs below the corner.
void cobweb(QPainter& p, QPointF corner, qreal size, int corner01, std::uint32_t seed) {
    Rng rng(seed);
    const qreal sx = corner01 == 0 ? 1 : -1;
    const PainterStateGuard guard(p);
    p.setPen(QPen(QColor(190, 195, 200, 70), 0.8));
    p.setBrush(Qt::NoBrush);
    const int spokes = 7;
    std::vector<QPointF> dirs;
    for (int i = 0; i < spokes; ++i) {
        // Seven spokes at the middles of equal slices of a quarter turn (1.5708 rad).
        const qreal a = (i + 0.5) / spokes * 1.5708;
        dirs.push_back(QPointF(std::cos(a) * sx, std::sin(a)));
        p.drawLine(corner, corner + dirs.back() * size);
    }
    // Rings start 15% out and step 10–16% further until they reach the spoke ends.
    for (qreal k = 0.15; k < 1; k += rng.range(0.1, 0.16))
        for (int i = 0; i + 1 < spokes; ++i) {
            const QPointF a = corner + dirs[static_cast<size_t>(i)] * size * k;
            const QPointF b = corner + dirs[static_cast<size_t>(i + 1)] * size * k;
            QPainterPath sag;
            sag.moveTo(a);
            // (a + b − 2·corner)·0.06 is 0.12 of (midpoint − corner), so the control point sits
            // 12% further out from the corner and each thread sags outward.
            sag.quadTo((a + b) / 2 + (a + b - 2 * corner) * 0.06, b);
            p.drawPath(sag);
        }
}

void dust(QPainter& p, const QRectF& area, int count, std::uint32_t seed) {
    Rng rng(seed);
    const PainterStateGuard guard(p);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        // Each mote gets its own alpha, 30–110, and radii of 0.5–1.5 px.
        p.setBrush(QColor(200, 210, 215, rng.irange(30, 110)));
        p.drawEllipse(QPointF(area.left() + rng.uniform() * area.width(), area.top() + rng.uniform() * area.height()),
                      rng.range(0.5, 1.5), rng.range(0.5, 1.5));
    }
}

void chandelier(QPainter& p, QPointF top, qreal drop, qreal size) {
    const QColor iron(14, 12, 10);
    // The chain drops straight down by drop to c, the centre of the rings.
    stroke(p, top, top + QPointF(0, drop), 2, 2, iron);
    const QPointF c = top + QPointF(0, drop);
    const PainterStateGuard guard(p);
    p.setPen(QPen(iron, 3));
    p.setBrush(Qt::NoBrush);
    // The rings are ellipses flattened to 0.22 and 0.14 of their width; the smaller one hangs a
    // little lower.
    p.drawEllipse(c, size, size * 0.22);
    p.drawEllipse(c + QPointF(0, size * 0.12), size * 0.6, size * 0.14);
    // Six arms at 60° steps around the flattened ring each get a pale candle stub 0.18·size tall
    // and a strut from above the centre.
    for (int i = 0; i < 6; ++i) {
        const qreal a = i * 3.14159 / 3;
        const QPointF arm = c + QPointF(std::cos(a) * size, std::sin(a) * size * 0.22);
        stroke(p, arm, arm + QPointF(0, -size * 0.18), 3, 2.5, QColor(190, 180, 150));
        p.drawLine(c + QPointF(0, -size * 0.3), arm);
    }
    // Hanging strands of web.
    p.setPen(QPen(QColor(180, 180, 180, 60), 1));
    // Five strands hang 0.7·size; their tops are 0.5·size apart but their ends 0.45·size apart, so
    // they slant slightly to the left.
    for (int i = 0; i < 5; ++i)
        p.drawLine(c + QPointF(-size + i * size * 0.5, 0), c + QPointF(-size + i * size * 0.45, size * 0.7));
}

void sconce(QPainter& p, const Room3D& r, int side, qreal z, qreal y, bool lit) {
    // 0.98 of the half-width keeps the sconce just off the side wall's plane.
    const QPointF at = r.at(side * r.width / 2 * 0.98, y, z);
    // Size follows the perspective scale at z: with scaleAt 80, s is 12 and the plate 6 by 8.4 px.
    const qreal s = r.scaleAt(z) * 0.15;
    {
        const PainterStateGuard guard(p);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 32, 20));
        p.drawRect(QRectF(at.x() - s * 0.25, at.y() - s * 0.1, s * 0.5, s * 0.7));
    }
    paint::candle(p, at + QPointF(0, -s * 0.1), s * 0.9, lit);
}

void runner(QPainter& p, const Room3D& r, qreal hw, qreal z0, qreal z1, const QColor& colour, std::uint32_t seed) {
    // 0.01 above the floor; the runner is centred on x = 0 with half-width hw.
    const QPolygonF rug = r.quad({-hw, 0.01, z0}, {hw, 0.01, z0}, {hw, 0.01, z1}, {-hw, 0.01, z1});
    texturedPolygon(p, rug, shade(colour, 0.45), colour, 6, seed, 1.5f);
    const PainterStateGuard guard(p);
    p.setPen(QPen(QColor(150, 120, 60, 120), 2));
    // Two border lines at 85% of the half-width.
    p.drawLine(r.at(-hw * 0.85, 0.01, z0), r.at(-hw * 0.85, 0.01, z1));
    p.drawLine(r.at(hw * 0.85, 0.01, z0), r.at(hw * 0.85, 0.01, z1));
}

void gloom(QPainter& p, qreal strength) {
    // A vignette centred across the image at 45% of its height, reaching out to 0.75 of its width.
    QRadialGradient g(QPointF(kRoom.width() / 2.0, kRoom.height() * 0.45), kRoom.width() * 0.75);
    g.setColorAt(0, QColor(0, 0, 0, static_cast<int>(30 * strength)));
    g.setColorAt(0.6, QColor(0, 0, 0, static_cast<int>(90 * strength)));
    // Only the outer stop is clamped to 255: strength 2 gives alphas 60, 180 and 255 (440
    // clamped).
    g.setColorAt(1, QColor(0, 0, 0, std::min(255, static_cast<int>(220 * strength))));
    const PainterStateGuard guard(p);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(QRectF(QPointF(0, 0), QSizeF(kRoom)));
}

}  // namespace scenes::interior
