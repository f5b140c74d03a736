/*
 * Projects a box-shaped room onto the image with a simple pinhole camera and paints its shell,
 * boxes, windows and doors. Every drawing method builds 3D corners, turns them into screen points
 * through at(), and paints the resulting polygons in turn, so later strokes cover earlier ones.
 * onBack and onSide give polygons lying just in front of a wall, and window and door build their
 * openings from them. Nothing here sorts by depth, so callers paint shell first, then windows,
 * doors and furniture, with nearer boxes after farther ones.
 */
#include "Room3D.h"

#include <QLinearGradient>

#include <algorithm>
#include <cmath>

namespace paint {

// Wraps the polygon in a closed path so textured can fill it like any other shape.
void texturedPolygon(QPainter& p, const QPolygonF& poly, const QColor& dark, const QColor& light, float scale,
                     std::uint32_t seed, float contrast) {
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    textured(p, path, dark, light, scale, seed, contrast);
}

// near_ is fixed at 0.3: the closest z any point is projected at, and the z of the shell's near
// edges.
Room3D::Room3D(QSizeF image, qreal w, qreal h, qreal d, qreal e, qreal focal)
    : width(w), height(h), depth(d), eye(e), image_(image), focal_(focal), near_(0.3) {}

// Perspective divide by z around the image centre, with y measured from eye height and flipped
// because screen y grows downward. Example with a 640×480 image, focal 400 and eye 1.6: the point
// (1, 0, 2) lands at x = 320 + 400·1/2 = 520, y = 240 + 400·1.6/2 = 560.
QPointF Room3D::at(qreal x, qreal y, qreal z) const {
    // Clamping to near_ keeps points at or behind the eye from dividing by zero or flipping across
    // the centre.
    z = std::max(z, near_);
    return {image_.width() / 2 + focal_ * x / z, image_.height() / 2 - focal_ * (y - eye) / z};
}

// Corners keep the given order, so the polygon winds a, b, c, d; window relies on this order when
// it indexes pane.at() and patch.at().
QPolygonF Room3D::quad(V3 a, V3 b, V3 c, V3 d) const {
    QPolygonF q;
    q << at(a) << at(b) << at(c) << at(d);
    return q;
}

QPolygonF Room3D::onBack(qreal x0, qreal y0, qreal x1, qreal y1) const {
    // Pulled 0.01 in front of the back wall so the polygon sits over the wall plane; corners run
    // (x0,y0), (x1,y0), (x1,y1), (x0,y1).
    const qreal z = depth - 0.01;
    return quad({x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z});
}

QPolygonF Room3D::onSide(int side, qreal z0, qreal z1, qreal y0, qreal y1) const {
    // Side -1 is the left wall and 1 the right; 0.999 keeps the polygon just inside the wall
    // plane. Corners run (y0,z0), (y0,z1), (y1,z1), (y1,z0).
    const qreal x = side * width / 2 * 0.999;
    return quad({x, y0, z0}, {x, y0, z1}, {x, y1, z1}, {x, y1, z0});
}

namespace {

void line3(QPainter& p, const Room3D& r, V3 a, V3 b) { p.drawLine(r.at(a), r.at(b)); }

// Mortar and joints of stone or brick courses on one wall, in that wall's
// own (u across, y up) coordinates.
template <class Map>
void courses(QPainter& p, const Room3D& r, Map map, qreal u0, qreal u1, qreal h, qreal rowH, qreal blockW, Rng& rng) {
    // One course per rowH up from the floor: a bed joint across the wall, then head joints from a
    // random start within the first block, each block 70–130% of blockW wide. Head joints stop at
    // h so the top course stays on the wall. Example: rowH 0.38 and h 2.0 give courses at y = 0,
    // 0.38 … 1.90, the last only 0.10 high.
    for (qreal y = 0; y < h; y += rowH) {
        line3(p, r, map(u0, y), map(u1, y));
        qreal u = u0 + rng.range(0, blockW);
        while (u < u1) {
            line3(p, r, map(u, y), map(u, std::min(h, y + rowH)));
            u += blockW * rng.range(0.7, 1.3);
        }
    }
}

}  // namespace

void Room3D::shell(QPainter& p, const RoomLook& look, std::uint32_t seed) const {
    // n is the near plane, so the floor, ceiling and side walls start at z = 0.3 rather than at
    // the eye.
    const qreal w2 = width / 2, h = height, d = depth, n = near_;
    const QPolygonF back = quad({-w2, 0, d}, {w2, 0, d}, {w2, h, d}, {-w2, h, d});
    const QPolygonF floor = quad({-w2, 0, n}, {w2, 0, n}, {w2, 0, d}, {-w2, 0, d});
    const QPolygonF ceil = quad({-w2, h, n}, {w2, h, n}, {w2, h, d}, {-w2, h, d});
    const QPolygonF left = quad({-w2, 0, n}, {-w2, 0, d}, {-w2, h, d}, {-w2, h, n});
    const QPolygonF right = quad({w2, 0, n}, {w2, 0, d}, {w2, h, d}, {w2, h, n});

    const QColor wall = look.wall, fl = look.floorColour;
    const Seeds part(seed);
    // Surfaces are painted ceiling, left, right, back, floor, each with the seed part gives for
    // its own label; the right wall is shaded darker than the left and the back lightest.
    texturedPolygon(p, ceil, shade(look.ceiling, 0.5), look.ceiling, 30, part("ceiling"));
    texturedPolygon(p, left, shade(wall, 0.45), shade(wall, 0.95), 26, part("left wall"));
    texturedPolygon(p, right, shade(wall, 0.4), shade(wall, 0.85), 26, part("right wall"));
    texturedPolygon(p, back, shade(wall, 0.55), shade(wall, 1.1), 26, part("back wall"));
    // An earth floor gets a coarser texture scale (12 instead of 22) and a stronger contrast (2.0
    // instead of 1.4).
    texturedPolygon(p, floor, shade(fl, 0.45), shade(fl, 1.1), look.floor == Floor::Earth ? 12 : 22, part("floor"),
                    look.floor == Floor::Earth ? 2.0f : 1.4f);

    // One Rng serves the wall joints and then the floor joints, so anything that changes how many
    // numbers the walls draw also shifts the floor's pattern.
    Rng rng(part("joints"));
    const PainterStateGuard guard(p);
    p.setBrush(Qt::NoBrush);
    // Each map turns a wall's (u, y) into 3D: u is x on the back wall and z on the side walls.
    auto backMap = [&](qreal u, qreal y) { return V3{u, y, d}; };
    auto leftMap = [&](qreal u, qreal y) { return V3{-w2, y, u}; };
    auto rightMap = [&](qreal u, qreal y) { return V3{w2, y, u}; };
    const QPen joint(QColor(0, 0, 0, 120), 1.2);
    p.setPen(joint);
    switch (look.walls) {
        case Walls::Stone:
        case Walls::Brick: {
            // Stone uses 0.38-high courses of blocks about 0.7 wide, brick 0.16 by 0.4.
            const qreal rowH = look.walls == Walls::Stone ? 0.38 : 0.16;
            const qreal blockW = look.walls == Walls::Stone ? 0.7 : 0.4;
            courses(p, *this, backMap, -w2, w2, h, rowH, blockW, rng);
            courses(p, *this, leftMap, n, d, h, rowH, blockW, rng);
            courses(p, *this, rightMap, n, d, h, rowH, blockW, rng);
            break;
        }
        case Walls::Planks:
            // Planks are only vertical seams every 0.28, on the back wall and along both side
            // walls.
            for (qreal u = -w2; u < w2; u += 0.28) line3(p, *this, {u, 0, d}, {u, h, d});
            for (qreal z = n; z < d; z += 0.28) {
                line3(p, *this, {-w2, 0, z}, {-w2, h, z});
                line3(p, *this, {w2, 0, z}, {w2, h, z});
            }
            break;
        case Walls::Tiles: {
            // Tiling stops at 1.5 up or at the ceiling, whichever is lower; above it only the
            // plain wall texture shows.
            const qreal top = std::min(h, 1.5);
            for (qreal y = 0; y <= top; y += 0.18) {
                line3(p, *this, {-w2, y, d}, {w2, y, d});
                line3(p, *this, {-w2, y, n}, {-w2, y, d});
                line3(p, *this, {w2, y, n}, {w2, y, d});
            }
            for (qreal u = -w2; u < w2; u += 0.18) line3(p, *this, {u, 0, d}, {u, top, d});
            for (qreal z = n; z < d; z += 0.18) {
                line3(p, *this, {-w2, 0, z}, {-w2, top, z});
                line3(p, *this, {w2, 0, z}, {w2, top, z});
            }
            // Broken tiles: dark gaps with earth behind.
            p.setPen(Qt::NoPen);
            for (int i = 0; i < 26; ++i) {
                // The row is snapped to the 0.18 grid: a draw of 3.7 floors to row 3, so y = 0.54.
                const qreal y = std::floor(rng.range(0, top / 0.18)) * 0.18;
                // wallIx 0 puts the gap on the back wall, 1 on the left wall, any other value on
                // the right.
                const int wallIx = rng.irange(0, 2);
                QPolygonF t;
                if (wallIx == 0) {
                    // Snapped from -w2 so the gap lines up with the back wall's joint lines, which
                    // also start at -w2.
                    const qreal u = -w2 + std::floor(rng.range(0, width / 0.18)) * 0.18;
                    t = onBack(u, y, u + 0.18, y + 0.18);
                } else {
                    // Side-wall gaps start at least 0.6 past the near plane.
                    const qreal z = n + 0.6 + std::floor(rng.range(0, (d - n - 0.6) / 0.18)) * 0.18;
                    t = onSide(wallIx == 1 ? -1 : 1, z, z + 0.18, y, y + 0.18);
                }
                p.setBrush(QColor(24, 18, 12, 230));
                p.drawPolygon(t);
            }
            p.setPen(joint);
            break;
        }
        case Walls::Wallpaper: {
            // Stripes above a dark wainscot.
            const QPen stripe(withAlpha(shade(wall, 1.6), 45), 3);
            p.setPen(stripe);
            // Stripes every 0.25 run from the wainscot height of 1.0 to the ceiling; the band
            // below 1.0 is then darkened on all three walls and a rail line drawn along its top.
            for (qreal u = -w2; u < w2; u += 0.25) line3(p, *this, {u, 1.0, d}, {u, h, d});
            for (qreal z = n; z < d; z += 0.25) {
                line3(p, *this, {-w2, 1.0, z}, {-w2, h, z});
                line3(p, *this, {w2, 1.0, z}, {w2, h, z});
            }
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(20, 12, 8, 150));
            p.drawPolygon(quad({-w2, 0, d}, {w2, 0, d}, {w2, 1.0, d}, {-w2, 1.0, d}));
            p.drawPolygon(quad({-w2, 0, n}, {-w2, 0, d}, {-w2, 1.0, d}, {-w2, 1.0, n}));
            p.drawPolygon(quad({w2, 0, n}, {w2, 0, d}, {w2, 1.0, d}, {w2, 1.0, n}));
            p.setPen(QPen(QColor(10, 6, 4, 200), 2));
            line3(p, *this, {-w2, 1.0, d}, {w2, 1.0, d});
            line3(p, *this, {-w2, 1.0, n}, {-w2, 1.0, d});
            line3(p, *this, {w2, 1.0, n}, {w2, 1.0, d});
            break;
        }
        case Walls::Plaster:
            p.setPen(QPen(QColor(0, 0, 0, 140), 1.0));
            // Each crack starts between 0.8 and the ceiling, 40% of them on the back wall (u is x
            // there), the rest on a side wall (u is z, at least 0.5 past the near plane). Its
            // eight points step 0.04–0.12 down with up to 0.08 of sideways wobble.
            for (int i = 0; i < 9; ++i) {  // cracks
                const bool onBackWall = rng.chance(0.4);
                qreal u = onBackWall ? rng.range(-w2, w2) : rng.range(n + 0.5, d), y = rng.range(0.8, h);
                QPolygonF crack;
                for (int s = 0; s < 8; ++s) {
                    crack << at(onBackWall ? V3{u, y, d} : V3{rng.chance(0.5) ? -w2 : w2, y, u});
                    u += rng.range(-0.08, 0.08);
                    y -= rng.range(0.04, 0.12);
                }
                p.drawPolyline(crack);
            }
            break;
    }

    p.setPen(joint);
    switch (look.floor) {
        case Floor::Boards:
            // Board edges run front to back every 0.22; each board then gets butt joints from a
            // random first z and 0.9–1.6 apart, so neighbouring boards are staggered.
            for (qreal x = -w2; x <= w2; x += 0.22) line3(p, *this, {x, 0, n}, {x, 0, d});
            for (qreal x = -w2; x < w2; x += 0.22)
                for (qreal z = n + rng.range(0, 1.2); z < d; z += rng.range(0.9, 1.6))
                    line3(p, *this, {x, 0, z}, {x + 0.22, 0, z});
            break;
        case Floor::Tiles:
            // A square grid of 0.3 tiles.
            for (qreal x = -w2; x <= w2; x += 0.3) line3(p, *this, {x, 0, n}, {x, 0, d});
            for (qreal z = n; z < d; z += 0.3) line3(p, *this, {-w2, 0, z}, {w2, 0, z});
            break;
        case Floor::Stone:
            // Flagstone rows 0.5 deep, each split by joints 0.5–0.9 apart from a random start.
            for (qreal z = n; z < d; z += 0.5) {
                line3(p, *this, {-w2, 0, z}, {w2, 0, z});
                for (qreal x = -w2 + rng.range(0, 0.6); x < w2; x += rng.range(0.5, 0.9))
                    line3(p, *this, {x, 0, z}, {x, 0, z + 0.5});
            }
            break;
        case Floor::Earth:
            // Earth draws no joints; only the coarser texture chosen above marks it.
            break;
    }
    // Beams across the ceiling.
    p.setPen(QPen(withAlpha(shade(look.ceiling, 1.8), 200), 1.0));
    // Beams 0.22 deep every 1.1, starting 0.9 past the near plane, filled lighter than the ceiling
    // and outlined by the pen set above.
    for (qreal z = n + 0.9; z < d; z += 1.1) {
        const QPolygonF beam = quad({-w2, h, z}, {w2, h, z}, {w2, h, z + 0.22}, {-w2, h, z + 0.22});
        p.setBrush(shade(look.ceiling, 1.5));
        p.drawPolygon(beam);
    }
    p.setBrush(Qt::NoBrush);
    // Corners lie in shadow.
    p.setPen(QPen(QColor(0, 0, 0, 150), 3));
    // A heavy dark line along the floor's three edges and up the back wall's two corners.
    line3(p, *this, {-w2, 0, d}, {w2, 0, d});
    line3(p, *this, {-w2, 0, n}, {-w2, 0, d});
    line3(p, *this, {w2, 0, n}, {w2, 0, d});
    line3(p, *this, {-w2, 0, d}, {-w2, h, d});
    line3(p, *this, {w2, 0, d}, {w2, h, d});
}

void Room3D::box(QPainter& p, V3 lo, V3 hi, const QColor& colour, std::uint32_t seed, qreal grain) const {
    const Seeds part(seed);
    // face textures one quad between tones scaled by its light factor, at a texture scale of
    // 8·grain, then outlines it.
    auto face = [&](const QPolygonF& q, qreal light, std::uint32_t s) {
        texturedPolygon(p, q, shade(colour, light * 0.55), shade(colour, light * 1.2), static_cast<float>(8 * grain), s,
                        1.3f);
        const PainterStateGuard guard(p);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0, 0, 0, 150), 1));
        p.drawPolygon(q);
    };
    // Only faces the eye can see are drawn: the top if the box ends below eye height, the bottom
    // if it starts above it, the left face if the whole box lies right of centre and the right
    // face if it lies left. A box spanning x = 0, say -0.3 to 0.3, shows neither side. The front
    // is always drawn, last, so it lies over the others.
    if (hi.y < eye)
        face(quad({lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}), 1.25, part("top"));
    if (lo.y > eye)
        face(quad({lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z}), 0.5, part("bottom"));
    if (lo.x > 0)
        face(quad({lo.x, lo.y, lo.z}, {lo.x, lo.y, hi.z}, {lo.x, hi.y, hi.z}, {lo.x, hi.y, lo.z}), 0.7, part("left"));
    if (hi.x < 0)
        face(quad({hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {hi.x, hi.y, lo.z}), 0.8, part("right"));
    face(quad({lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z}), 1.0, part("front"));
}

void Room3D::window(QPainter& p, int side, qreal u0, qreal u1, qreal y0, qreal y1, std::uint32_t seed,
                    bool broken) const {
    // Side 0 uses back-wall coordinates (u is x); otherwise u is z along the chosen side wall.
    const QPolygonF pane = side == 0 ? onBack(u0, y0, u1, y1) : onSide(side, u0, u1, y0, y1);
    const QRectF box = pane.boundingRect();
    // The night outside.
    QLinearGradient sky(box.topLeft(), box.bottomLeft());
    sky.setColorAt(0, QColor(40, 58, 78));
    sky.setColorAt(1, QColor(92, 112, 122));
    {
        const PainterStateGuard guard(p);
        p.setPen(Qt::NoPen);
        p.setBrush(sky);
        p.drawPolygon(pane);
        QPainterPath clip;
        clip.addPolygon(pane);
        p.setClipPath(clip);
        glow(p, box.topLeft() + QPointF(box.width() * 0.7, box.height() * 0.25), box.width() * 0.6,
             QColor(220, 230, 230, 150));
        // Bare branches outside.
        Rng rng(seed);
        // Three branches rise from the pane's bottom edge, each five segments wandering up to 20%
        // of the pane's width sideways and thinning from 3.0 toward 0.6 wide.
        for (int i = 0; i < 3; ++i) {
            QPointF a(box.left() + rng.uniform() * box.width(), box.bottom());
            for (int s = 0; s < 5; ++s) {
                const QPointF b = a + QPointF(rng.range(-0.2, 0.2) * box.width(), -rng.range(0.1, 0.25) * box.height());
                stroke(p, a, b, 3.0 - s * 0.5, 2.6 - s * 0.5, QColor(8, 10, 14, 220));
                a = b;
            }
        }
    }
    // Frame and mullions.
    auto line = [&](V3 a, V3 b, qreal w) { stroke(p, at(a), at(b), w, w, QColor(14, 11, 9)); };
    const qreal um = (u0 + u1) / 2, ym = (y0 + y1) / 2;
    // pt places (u, y) on the same plane onBack or onSide would, so the frame sits on the pane's
    // edges.
    auto pt = [&](qreal u, qreal y) { return side == 0 ? V3{u, y, depth - 0.01} : V3{side * width / 2 * 0.999, y, u}; };
    // Frame width follows the perspective scale at the back wall, or at u1 on a side wall, but
    // never below 2 px; with focal 400 and depth 5 it is 400/5·0.045 = 3.6 px, and the outer frame
    // is 1.6 times that.
    const qreal frameW = std::max(2.0, scaleAt(side == 0 ? depth : u1) * 0.045);
    line(pt(u0, y0), pt(u1, y0), frameW * 1.6);
    line(pt(u0, y1), pt(u1, y1), frameW * 1.6);
    line(pt(u0, y0), pt(u0, y1), frameW * 1.6);
    line(pt(u1, y0), pt(u1, y1), frameW * 1.6);
    line(pt(um, y0), pt(um, y1), frameW);
    line(pt(u0, ym), pt(u1, ym), frameW);
    // The shard lies in the quarter between u0 and um above ym: five points from the pane's top
    // edge down to just above the middle bar.
    if (broken) {
        // Jagged shards left in one pane.
        const PainterStateGuard guard(p);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(10, 12, 14, 235));
        QPolygonF shard;
        shard << at(pt(u0, y1)) << at(pt(um, y1)) << at(pt(u0 + (um - u0) * 0.6, ym + (y1 - ym) * 0.5))
              << at(pt(u0 + (um - u0) * 0.35, ym + (y1 - ym) * 0.75)) << at(pt(u0 + (um - u0) * 0.2, ym + 0.02));
        p.drawPolygon(shard);
    }
    // Moonlight falls in and lies on the floor.
    const qreal t = 0.55;
    QPolygonF patch;
    if (side == 0)
        patch =
            quad({u0, 0, depth - y1 * t}, {u1, 0, depth - y1 * t}, {u1, 0, depth - y0 * t}, {u0, 0, depth - y0 * t});
    else {
        const qreal wx = side * width / 2;
        patch = quad({wx - side * y1 * t, 0, u0}, {wx - side * y1 * t, 0, u1}, {wx - side * y0 * t, 0, u1},
                     {wx - side * y0 * t, 0, u0});
    }
    // The outline joins the pane's corners to the patch's corners so one translucent polygon
    // reaches from window to floor; it depends on the corner orders of onBack, onSide and quad.
    QPolygonF shaft;
    shaft << pane.at(3) << pane.at(2) << patch.at(2) << patch.at(3) << patch.at(0) << patch.at(1) << pane.at(1)
          << pane.at(0);
    // A faint shaft graded from the pane's centre to the patch's, then the patch itself, brighter.
    lightShaft(p, shaft, box.center(), patch.boundingRect().center(), QColor(120, 150, 170, 38));
    lightShaft(p, patch, patch.boundingRect().topLeft(), patch.boundingRect().bottomRight(), QColor(150, 175, 190, 60));
}

void Room3D::door(QPainter& p, int side, qreal u0, qreal u1, qreal h, const QColor& colour, bool open,
                  std::uint32_t seed) const {
    const QPolygonF hole = side == 0 ? onBack(u0, 0, u1, h) : onSide(side, u0, u1, 0, h);
    const PainterStateGuard guard(p);
    // Outline width scales with depth like the window frame, at least 2 px.
    p.setPen(QPen(QColor(10, 8, 6), std::max(2.0, scaleAt(side == 0 ? depth : u1) * 0.06)));
    // An open door is a near-black hole; a closed one gets a wood texture, board seams at quarter
    // widths and a ring 80% across and 48% up whose radius stays 3.5 px at any depth.
    if (open) {
        p.setBrush(QColor(3, 3, 4));
        p.drawPolygon(hole);
    } else {
        texturedPolygon(p, hole, shade(colour, 0.5), colour, 7, seed, 1.6f);
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(hole);
        // Boards and an iron ring.
        p.setPen(QPen(QColor(0, 0, 0, 150), 1.2));
        for (int i = 1; i < 4; ++i) {
            const qreal u = u0 + (u1 - u0) * i / 4;
            p.drawLine(side == 0 ? at(u, 0, depth) : at(side * width / 2, 0, u),
                       side == 0 ? at(u, h, depth) : at(side * width / 2, h, u));
        }
        const QPointF ring = side == 0 ? at(u0 + (u1 - u0) * 0.8, h * 0.48, depth)
                                       : at(side * width / 2, h * 0.48, u0 + (u1 - u0) * 0.8);
        p.setPen(QPen(QColor(120, 100, 70), 1.5));
        p.drawEllipse(ring, 3.5, 3.5);
    }
}

}  // namespace paint
