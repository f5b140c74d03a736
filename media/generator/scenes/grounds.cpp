// The grounds around the house, and the title photograph of the estate.
#include "Scenes.h"

#include "paint/Figures.h"
#include "paint/Nature.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace paint;

namespace scenes {

namespace {

// Paints the outdoor scenes around the house as QImages: seven pictures at the room size kRoom,
// and estate at any requested size. Each scene makes a Canvas with Qt::black and paints layers
// back to front with the shared paint helpers, so every later call covers what came before. It
// then returns canvas.done with a finish seed. Randomness comes from a Seeds built from the
// scene's name and called with a label per part, so each picture repeats exactly. Parts that share
// one Rng draw from it in turn, so adding or reordering draws there changes every later part. The
// three helpers in the anonymous namespace are used only by pier.
const QColor kFog(150, 166, 172);
const QColor kRim(150, 170, 185);
const QColor kWood(78, 62, 46);
// The room picture's right and bottom edges, where the grounds run off it.
constexpr int kRight = kRoom.width();
constexpr int kBottom = kRoom.height();

// A plank walk on stilts leading away from the eye toward the horizon.
void plankWalk(QPainter& p, qreal horizon, qreal bottom, qreal cx, std::uint32_t seed) {
    // f doubles as the focal length of the projection. With the eye at height 1 above the deck (y
    // = 0), sy puts a deck point at depth z = 1 exactly on bottom, one at z = 2 halfway between
    // horizon and bottom, and farther points closer to the horizon.
    const qreal f = bottom - horizon;  // the deck is one unit below the eye
    // Lateral projection: x is in deck half-widths, so x = 0.5 at z = 1 lands f / 2 pixels right
    // of cx, and every line of constant x converges on (cx, horizon).
    auto sx = [&](qreal x, qreal z) { return cx + f * x / z; };
    auto sy = [&](qreal y, qreal z) { return horizon + f * (1 - y) / z; };
    Rng rng(seed);
    // Piles first, so the boards lie over them.
    for (qreal z = 14; z >= 1.2; z -= 1.6)
        for (int side = -1; side <= 1; side += 2) {
            // ±0.56 puts the piles just outside the boards (±0.5) and the side beams (±0.52).
            const qreal x = side * 0.56;
            // Heights above 1 project above the horizon, so every pile top stands higher than the
            // eye; the jitter lowers each top by a tenth of rng.uniform().
            const QPointF top(sx(x, z), sy(1.45 - 0.1 * rng.uniform(), z));
            // -0.35 puts the foot below deck level, down in the water.
            const QPointF foot(sx(x, z), sy(-0.35, z));
            // Width shrinks as 1 / z like everything else, but is floored at 1.5 px so the
            // farthest piles do not vanish.
            const qreal w = std::max(1.5, f * 0.09 / z);
            stroke(p, foot, top, w, w * 0.9, QColor(30, 24, 18));
            // A thin rim-lit strip along the left edge, 0.3 of the pile width across.
            stroke(p, foot + QPointF(-w * 0.3, 0), top + QPointF(-w * 0.3, 0), w * 0.3, w * 0.3, withAlpha(kRim, 70));
            // A ring of still water round each pile.
            const PainterStateGuard guard(p);
            p.setPen(QPen(QColor(170, 185, 185, 60), 1));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(foot, w * 1.6, w * 0.3);
        }
    // Boards, some rotted away.
    int boards = 0;
    // Each board spans 0.21 of the 0.24 step, leaving a 0.03 gap. ++boards sits in the loop's
    // increment, which also runs on continue, so a board's seed stays tied to its slot even when
    // boards are skipped.
    for (qreal z = 1.0; z < 16; z += 0.24, ++boards) {
        // About 7% of boards are missing.
        if (rng.chance(0.07)) continue;
        const qreal z1 = z + 0.21;
        // The left edge is raised by lean and the right edge lowered by the same amount, so the
        // board twists slightly.
        const qreal lean = rng.range(-0.03, 0.03);
        QPolygonF board;
        board << QPointF(sx(-0.5, z), sy(lean, z)) << QPointF(sx(0.5, z), sy(-lean, z))
              << QPointF(sx(0.5, z1), sy(-lean, z1)) << QPointF(sx(-0.5, z1), sy(lean, z1));
        // Distance darkening: at z = 13 the factor is 1 − 0.5 = 0.5. The cap of 0.6 holds from z =
        // 15.6 on, so the far end never drops below 0.4 times the random tone of 0.6–1.15.
        const QColor c = shade(kWood, rng.range(0.6, 1.15) * (1.0 - std::min(0.6, z / 26)));
        QPainterPath path;
        path.addPolygon(board);
        // The texture runs between a darker (0.55) shade and the board's own colour.
        textured(p, path, shade(c, 0.55), c, 5, Seeds(seed)("board", boards), 1.6f);
        const PainterStateGuard guard(p);
        p.setPen(QPen(QColor(0, 0, 0, 140), 1));
        // Points 2 and 3 are the far edge (depth z1), so this dark line shades the gap behind each
        // board.
        p.drawLine(board.at(2), board.at(3));
    }
    // The side beams.
    for (int side = -1; side <= 1; side += 2) {
        QPolygonF beam;
        beam << QPointF(sx(side * 0.52, 1), sy(0, 1)) << QPointF(sx(side * 0.52, 16), sy(0, 16))
             << QPointF(sx(side * 0.52, 16), sy(-0.12, 16)) << QPointF(sx(side * 0.52, 1), sy(-0.12, 1));
        const PainterStateGuard guard(p);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(22, 18, 14));
        p.drawPolygon(beam);
    }
}

// The prow of the hero's boat, going down beside the pier.
void sunkenBoat(QPainter& p, QPointF waterline, qreal size, std::uint32_t seed) {
    // The hull runs from the stern end at the waterline, curves up to the raised prow tip at
    // (0.55, −0.75)·size, and drops back to (0.35, 0)·size; closing the path seals it along the
    // waterline.
    QPainterPath hull;
    hull.moveTo(waterline + QPointF(-size, 0));
    hull.cubicTo(waterline + QPointF(-size * 0.5, -size * 0.2), waterline + QPointF(size * 0.3, -size * 0.5),
                 waterline + QPointF(size * 0.55, -size * 0.75));
    hull.lineTo(waterline + QPointF(size * 0.62, -size * 0.68));
    hull.cubicTo(waterline + QPointF(size * 0.5, -size * 0.3), waterline + QPointF(size * 0.4, -size * 0.1),
                 waterline + QPointF(size * 0.35, 0));
    hull.closeSubpath();
    textured(p, hull, QColor(18, 16, 14), QColor(70, 56, 40), 6, seed, 1.6f);
    const PainterStateGuard guard(p);
    p.setPen(QPen(withAlpha(kRim, 110), 1.6));
    // Moonlight caught along the gunwale, from near the stern up to the prow tip.
    p.drawLine(waterline + QPointF(-size * 0.9, -size * 0.04), waterline + QPointF(size * 0.55, -size * 0.74));
    p.setPen(QPen(QColor(180, 190, 190, 90), 1.2));
    p.setBrush(Qt::NoBrush);
    // Three ripples sit 2 px below the waterline, shifted left, and grow with i. For example, i =
    // 1 is 0.75·size by 0.05·size and i = 3 is 1.25·size by 0.15·size.
    for (int i = 1; i <= 3; ++i)
        p.drawEllipse(waterline + QPointF(-size * 0.3, 2), size * (0.5 + i * 0.25), size * 0.05 * i);
}

// The far shore for pier: a tree line just above the horizon, six dead trees standing on it, and
// swamp water from the horizon down, lit below the moon's x.
void swampShore(QPainter& p, qreal horizon, std::uint32_t seed, qreal moonX) {
    const Seeds part(seed);
    treeLine(p, QRectF(0, horizon - 70, kRight, 72), QColor(12, 16, 20), part("trees"), 1.0);
    Rng rng(part("dead trees"));
    for (int i = 0; i < 6; ++i)
        deadTree(p, QPointF(rng.range(0, kRight), horizon), rng.range(60, 130), rng, QColor(10, 13, 16),
                 rng.range(-0.2, 0.2));
    swampWater(p, QRectF(0, horizon, kRight, kBottom - horizon), moonX, part("water"));
}

}  // namespace

// Far to near: sky, moon, the lit house, shore, far fog, the boat, the walk, reeds on both banks,
// then near fog over everything.
QImage pier() {
    const Seeds seed("pier");
    Canvas canvas(kRoom, Qt::black);
    QPainter& p = canvas.p;
    const qreal horizon = 300;
    nightSky(p, QRectF(0, 0, kRight, horizon), QColor(5, 8, 14), QColor(44, 56, 64), seed("sky"), 0.45f);
    moon(p, QPointF(560, 105), 30, seed("moon"));
    // Far off on the shore, the estate waits with one window lit.
    house(p, QRectF(330, horizon - 46, 80, 46), seed("house"), true, false);
    swampShore(p, horizon, seed("shore"), 560);
    fog(p, QRectF(-40, horizon - 60, 830, 130), kFog, 0.55f, 90, seed("far fog"));
    // Painted before plankWalk so the walk's piles and boards pass in front of the boat.
    sunkenBoat(p, QPointF(150, 440), 120, seed("boat"));
    // cx = kRight / 2 puts the walk's vanishing point in the middle of the picture.
    plankWalk(p, horizon, kBottom, kRight / 2, seed("planks"));
    // One Rng feeds both reed banks, so the right bank depends on how many draws the left bank
    // took.
    Rng rng(seed("reeds"));
    reeds(p, 0, 200, kBottom, 170, 90, rng, QColor(34, 40, 26));
    reeds(p, 560, kRight, kBottom, 150, 80, rng, QColor(34, 40, 26));
    fog(p, QRectF(-40, 430, 830, 200), kFog, 0.28f, 120, seed("near fog"));
    return canvas.done(seed("finish"));
}

// The sky stops at 380 and the earth starts at 360, so the ground overlaps the sky's bottom edge
// and no gap shows.
QImage gate() {
    const Seeds seed("gate");
    Canvas canvas(kRoom, Qt::black);
    QPainter& p = canvas.p;
    nightSky(p, QRectF(0, 0, kRight, 380), QColor(5, 7, 12), QColor(46, 56, 62), seed("sky"), 0.5f);
    moon(p, QPointF(150, 86), 26, seed("moon"));
    house(p, QRectF(170, 96, 420, 270), seed("house"), true, true);
    Rng rng(seed("trees and reeds"));
    deadTree(p, QPointF(40, 390), 300, rng, QColor(8, 10, 12), 0.15);
    deadTree(p, QPointF(700, 395), 260, rng, QColor(8, 10, 12), -0.2);
    // The drive to the door, overgrown.
    QPolygonF earth;
    earth << QPointF(0, 360) << QPointF(kRight, 360) << QPointF(kRight, kBottom) << QPointF(0, kBottom);
    ground(p, earth, QColor(12, 14, 12), QColor(50, 52, 44), seed("earth"));
    QPolygonF path;
    // A trapezoid 50 px wide at y = 366 that widens to 360 px at the bottom, so the drive narrows
    // toward the door.
    path << QPointF(350, 366) << QPointF(400, 366) << QPointF(560, kBottom) << QPointF(200, kBottom);
    ground(p, path, QColor(30, 30, 28), QColor(84, 80, 70), seed("drive"));
    fog(p, QRectF(-40, 300, 830, 140), kFog, 0.6f, 80, seed("fog"));
    // The low wall the gate stands in.
    for (int side = 0; side < 2; ++side) {
        // The two wall pieces run from 0 to 100 and from 645 to 745. The gate (90 to 655) is
        // painted later and overlaps each piece by 10 px, so it looks set into the wall.
        const QRectF wall = side == 0 ? QRectF(0, 430, 100, 170) : QRectF(645, 430, 100, 170);
        QPainterPath w;
        w.addRect(wall);
        textured(p, w, QColor(30, 32, 32), QColor(60, 62, 58), 5, seed("wall", side), 1.2f);
    }
    ironGate(p, QRectF(90, 140, 565, 460), seed("gate"));
    // Reeds continue the Rng used by the two dead trees.
    reeds(p, 0, kRight, kBottom, 70, 160, rng, QColor(30, 36, 24));
    return canvas.done(seed("finish"));
}

// Sky, moon and a large house fill the top; gravestones and the shed flank it, then the cobbled
// yard, the broken fountain, reeds and fog follow.
QImage courtyard() {
    const Seeds seed("courtyard");
    Canvas canvas(kRoom, Qt::black);
    QPainter& p = canvas.p;
    nightSky(p, QRectF(0, 0, kRight, 300), QColor(4, 6, 10), QColor(40, 50, 56), seed("sky"), 0.5f);
    moon(p, QPointF(660, 62), 22, seed("moon"));
    house(p, QRectF(70, 10, 600, 330), seed("house"), true, true);
    // West: crooked stones of the graveyard; east: the workshop's corner.
    for (int i = 0; i < 5; ++i)
        gravestone(p, QPointF(10 + i * 24, 350 - (i % 2) * 4), 16, 30, -8 + i * 5, i % 3, seed("gravestone", i));
    QPainterPath shed;
    shed.moveTo(640, 352);
    shed.lineTo(640, 250);
    shed.lineTo(kRight, 220);
    shed.lineTo(kRight, 352);
    shed.closeSubpath();
    textured(p, shed, QColor(20, 16, 12), QColor(64, 50, 36), 6, seed("shed"), 1.5f);
    {
        const PainterStateGuard guard(p);
        p.setPen(QPen(QColor(0, 0, 0, 170), 1.4));
        // Vertical seams every 12 px from x = 650. Each top end drops 0.29 px higher per pixel
        // east to follow the slanted roof, so x = 650 ends at 247.1.
        for (int x = 650; x < kRight; x += 12) p.drawLine(QPointF(x, 352), QPointF(x, 250 - (x - 640) * 0.29));
    }
    // Cobbles, heaved and grown over.
    QPolygonF yard;
    yard << QPointF(0, 340) << QPointF(kRight, 340) << QPointF(kRight, kBottom) << QPointF(0, kBottom);
    ground(p, yard, QColor(12, 13, 11), QColor(42, 44, 38), seed("cobbles"));
    Rng rng(seed("cobbles and reeds"));
    {
        const PainterStateGuard guard(p);
        p.setPen(QPen(QColor(0, 0, 0, 90), 1));
        p.setBrush(Qt::NoBrush);
        for (int row = 0; row < 16; ++row) {
            // Row spacing grows with the square of the row index, giving perspective. Row 0 sits
            // at y = 345, row 5 at 381.25, row 15 at 611.25, while cobble width grows from 10 to
            // 58.
            const qreal y = 345 + row * row * 1.05 + row * 2;
            const qreal w = 10 + row * 3.2;
            // Odd rows start half a cobble to the left, so joints are staggered.
            for (qreal x = -(row % 2) * w / 2; x < kRight; x += w)
                p.drawRoundedRect(QRectF(x + rng.range(-1, 1), y, w * 0.9, 2 + row * 0.9), 3, 3);
        }
    }
    // The fountain: a cracked basin of black water, its column snapped off.
    const QPointF c(kRight / 2, 478);
    QPainterPath basin;
    // The basin is a cylinder: top ellipse, a 44 px side band, and a bottom ellipse.
    basin.addEllipse(c, 170, 44);
    basin.addRect(QRectF(c.x() - 170, c.y(), 340, 44));
    basin.addEllipse(c + QPointF(0, 44), 170, 44);
    // QPainterPath defaults to odd-even fill, so without simplified() the overlapping areas of the
    // three shapes would be left empty. simplified() merges them into one outline.
    basin = basin.simplified();
    textured(p, basin, QColor(44, 46, 46), QColor(86, 88, 84), 5, seed("basin"), 1.2f);
    QPainterPath water;
    // The water sits inside the rim: 150 × 34 against the top ellipse's 170 × 44.
    water.addEllipse(c, 150, 34);
    {
        const PainterStateGuard guard(p);
        p.setPen(Qt::NoPen);
        // Vertical gradient, lighter at the back of the pool and almost black at the front.
        QLinearGradient wg(c - QPointF(0, 34), c + QPointF(0, 34));
        wg.setColorAt(0, QColor(40, 50, 46));
        wg.setColorAt(1, QColor(8, 10, 9));
        p.setBrush(wg);
        p.drawPath(water);
    }
    // A bite out of the rim, and a crack down the side.
    QPainterPath gap;
    gap.moveTo(c + QPointF(90, -40));
    gap.lineTo(c + QPointF(112, -12));
    gap.lineTo(c + QPointF(100, 30));
    gap.lineTo(c + QPointF(128, 70));
    gap.lineTo(c + QPointF(140, 20));
    gap.lineTo(c + QPointF(150, -30));
    gap.closeSubpath();
    {
        const PainterStateGuard guard(p);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(6, 7, 7));
        // Intersecting with the basin keeps the bite inside the basin outline even though the gap
        // polygon reaches beyond it.
        p.drawPath(gap.intersected(basin));
        p.setPen(QPen(QColor(0, 0, 0, 220), 2));
        p.drawPolyline(
            QPolygonF{c + QPointF(-60, 40), c + QPointF(-52, 58), c + QPointF(-62, 72), c + QPointF(-56, 88)});
    }
    // The stump of the column rises from the centre of the water to a jagged break 110–134 px up.
    QPainterPath column;
    column.moveTo(c + QPointF(-16, 0));
    column.lineTo(c + QPointF(-14, -120));
    column.lineTo(c + QPointF(-4, -110));
    column.lineTo(c + QPointF(4, -134));
    column.lineTo(c + QPointF(14, -118));
    column.lineTo(c + QPointF(16, 0));
    column.closeSubpath();
    textured(p, column, QColor(50, 52, 52), QColor(100, 102, 98), 4, seed("column"), 1.2f);
    // The upper bowl lies broken in the weeds.
    {
        const PainterStateGuard guard(p);
        // Translating and rotating under the guard lets the bowl be drawn in its own local
        // coordinates; the guard undoes the transform afterwards.
        p.translate(c + QPointF(-230, 90));
        p.rotate(-18);
        QPainterPath bowl;
        bowl.moveTo(-50, -10);
        bowl.cubicTo(-40, 20, 40, 20, 50, -10);
        bowl.lineTo(30, -14);
        bowl.lineTo(20, -4);
        bowl.lineTo(-10, -16);
        bowl.closeSubpath();
        textured(p, bowl, QColor(44, 46, 46), QColor(90, 92, 88), 4, seed("bowl"), 1.2f);
    }
    reeds(p, 0, kRight, kBottom, 60, 200, rng, QColor(34, 40, 26));
    fog(p, QRectF(-40, 300, 830, 140), kFog, 0.3f, 90, seed("fog"));
    return canvas.done(seed("finish"));
}

// Sky, tree line, muddy ground with pools, the tomb, graves sorted by depth, a dead tree and two
// fog bands.
QImage graveyard() {
    const Seeds seed("graveyard");
    Canvas canvas(kRoom, Qt::black);
    QPainter& p = canvas.p;
    const qreal horizon = 290;
    nightSky(p, QRectF(0, 0, kRight, horizon), QColor(4, 6, 10), QColor(48, 58, 62), seed("sky"), 0.55f);
    moon(p, QPointF(118, 78), 28, seed("moon"));
    treeLine(p, QRectF(0, horizon - 60, kRight, 62), QColor(10, 13, 16), seed("trees"));
    // Swampy mud with pools of sky.
    QPolygonF mud;
    mud << QPointF(0, horizon) << QPointF(kRight, horizon) << QPointF(kRight, kBottom) << QPointF(0, kBottom);
    ground(p, mud, QColor(10, 12, 8), QColor(44, 44, 32), seed("mud"));
    Rng rng(seed("pools and graves"));
    {
        const PainterStateGuard guard(p);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 18; ++i) {
            const qreal t = rng.uniform();
            // t stands for depth: it sets both how far down the pool lies and how big it is. At t
            // = 0 the pool is 30 × 4 at horizon + 20; at t = 1 it is 110 × 16 at horizon + 320.
            const QPointF c(rng.range(0, kRight), horizon + 20 + t * 300);
            QRadialGradient g(c, 30 + t * 60);
            g.setColorAt(0, QColor(80, 94, 100, 100));
            g.setColorAt(1, QColor(40, 50, 54, 0));
            p.setBrush(g);
            p.drawEllipse(c, 30 + t * 80, 4 + t * 12);
        }
    }
    // The domed tomb in the middle.
    const qreal tx = kRight / 2, base = 392;
    QPainterPath tomb;
    tomb.addRect(QRectF(tx - 100, base - 120, 200, 120));
    tomb.addRect(QRectF(tx - 112, base - 134, 224, 16));
    QPainterPath dome;
    // The dome is an ellipse centred on the cornice top. Intersecting it with the box above keeps
    // only its upper half, from base − 212 to base − 134.
    dome.addEllipse(QPointF(tx, base - 134), 82, 78);
    QPainterPath above;
    above.addRect(QRectF(tx - 90, base - 220, 180, 86));
    tomb.addPath(dome.intersected(above));
    // The vertical bar and crosspiece of the finial on top of the dome.
    tomb.addRect(QRectF(tx - 4, base - 240, 8, 34));
    tomb.addRect(QRectF(tx - 14, base - 228, 28, 7));
    // As with the basin, this merges the overlapping rects and dome so odd-even fill leaves no
    // holes.
    tomb = tomb.simplified();
    QPainterPath below;
    below.addRect(QRectF(tx - 200, base, 400, 200));
    // Whatever lies below the base line is cut away, so the tomb stands flat on the mud.
    tomb = tomb.subtracted(below);
    textured(p, tomb, QColor(40, 44, 46), QColor(84, 88, 88), 6, seed("tomb"), 1.2f);
    {
        const PainterStateGuard guard(p);
        // The clip keeps the light gradient, the columns and the doorway inside the tomb's
        // outline.
        p.setClipPath(tomb);
        // The moon is at x = 118, left of the tomb, so the left side is lit and the right fades to
        // shadow.
        QLinearGradient lit(QPointF(tx - 110, 0), QPointF(tx + 110, 0));
        lit.setColorAt(0, QColor(200, 215, 225, 80));
        lit.setColorAt(0.45, QColor(0, 0, 0, 0));
        lit.setColorAt(1, QColor(0, 0, 0, 160));
        p.fillRect(tomb.boundingRect(), lit);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 4; ++i) {  // columns
            // The extra 20 px for i > 1 widens the middle bay around the 52 px doorway. The
            // columns land at tx − 86, tx − 34, tx + 38 and tx + 90; the last ends at the wall's
            // edge, tx + 100.
            const qreal x = tx - 86 + i * 52 + (i > 1 ? 20 : 0);
            p.setBrush(QColor(120, 126, 124, 70));
            p.drawRect(QRectF(x, base - 118, 10, 118));
            p.setBrush(QColor(0, 0, 0, 90));
            p.drawRect(QRectF(x + 7, base - 118, 4, 118));
        }
        QPainterPath doorway;
        doorway.moveTo(tx - 26, base);
        doorway.lineTo(tx - 26, base - 70);
        // A half circle of radius 26 centred at (tx, base − 70). It sweeps −180° from the left
        // side over the top, so the doorway's arch peaks at base − 96.
        doorway.arcTo(QRectF(tx - 26, base - 96, 52, 52), 180, -180);
        doorway.lineTo(tx + 26, base);
        p.setBrush(QColor(2, 2, 3));
        p.drawPath(doorway);
    }
    // Graves everywhere, sinking at odd angles, nearer ones bigger.
    struct Grave {
        qreal x, y;
    };
    std::vector<Grave> graves;
    // Brace initialisation evaluates x before y, so the draws happen in a fixed order.
    for (int i = 0; i < 26; ++i) graves.push_back({rng.range(-10, kRight + 10), rng.range(horizon + 20, 600)});
    // Sorting by y paints far graves first, so nearer ones overlap them.
    std::sort(graves.begin(), graves.end(), [](const Grave& a, const Grave& b) { return a.y < b.y; });
    for (size_t i = 0; i < graves.size(); ++i) {
        const Grave& g = graves[i];
        // Skips graves within 130 px of the tomb's axis that lie no more than 20 px below its
        // base.
        if (std::abs(g.x - tx) < 130 && g.y < base + 20) continue;  // keep the tomb clear
        // Scale grows linearly with depth: 0.4 at the horizon and 1.8 at 300 px below it. For
        // example, y = 440 gives 1.1, so the stone is 28.6 × 52.8.
        const qreal scale = 0.4 + (g.y - horizon) / 300 * 1.4;
        gravestone(p, QPointF(g.x, g.y), 26 * scale, 48 * scale, rng.range(-18, 18), rng.irange(0, 3),
                   seed("gravestone", static_cast<int>(i)));
    }
    deadTree(p, QPointF(650, 360), 280, rng, QColor(6, 8, 10), -0.1);
    fog(p, QRectF(-40, horizon - 20, 830, 160), kFog, 0.55f, 80, seed("far fog"));
    fog(p, QRectF(-40, 480, 830, 160), kFog, 0.3f, 110, seed("near fog"));
    return canvas.done(seed("finish"));
}

// Sky and moon, a cliff with an empty gallows in the east, trees, water and dead trees under far
// fog, then the house and the cracked yard in front, reeds and a thin near fog.
QImage backyard() {
    const Seeds seed("backyard");
    Canvas canvas(kRoom, Qt::black);
    QPainter& p = canvas.p;
    const qreal horizon = 330;
    nightSky(p, QRectF(0, 0, kRight, horizon), QColor(4, 6, 10), QColor(42, 54, 60), seed("sky"), 0.5f);
    moon(p, QPointF(470, 76), 24, seed("moon"));
    // Far to the east, on the cliff, the gallows, empty: the monk is cut
    // down while this picture stays.
    QPainterPath cliff;
    cliff.moveTo(560, horizon);
    cliff.lineTo(600, 258);
    cliff.lineTo(kRight, 250);
    cliff.lineTo(kRight, horizon);
    cliff.closeSubpath();
    // This pen and brush are set without a guard, so they stay on the painter for the helper calls
    // that follow.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(12, 14, 16));
    p.drawPath(cliff);
    stroke(p, QPointF(690, 252), QPointF(690, 200), 4, 3.5, QColor(10, 10, 12));
    stroke(p, QPointF(692, 204), QPointF(650, 204), 3.5, 3, QColor(10, 10, 12));
    // The short drop from the beam is the cut rope's stub.
    stroke(p, QPointF(655, 204), QPointF(655, 212), 1, 1, QColor(10, 10, 12));
    // The tree line stops at x = 560, where the cliff begins.
    treeLine(p, QRectF(0, horizon - 50, 560, 52), QColor(12, 15, 18), seed("trees"));
    swampWater(p, QRectF(0, horizon, kRight, 130), 470, seed("water"), 0.9);
    Rng rng(seed("trees, cracks and reeds"));
    for (int i = 0; i < 5; ++i)
        deadTree(p, QPointF(rng.range(260, 720), horizon + rng.range(6, 40)), rng.range(70, 140), rng,
                 QColor(10, 12, 14));
    fog(p, QRectF(-40, horizon - 50, 830, 170), kFog, 0.6f, 80, seed("far fog"));
    // The back of the house fills the west.
    house(p, QRectF(-380, 40, 640, 440), seed("house"), false, false);
    // Hard, dry ground cracked into plates.
    QPolygonF yard;
    yard << QPointF(0, 450) << QPointF(180, 440) << QPointF(kRight, 452) << QPointF(kRight, kBottom)
         << QPointF(0, kBottom);
    ground(p, yard, QColor(18, 17, 14), QColor(58, 52, 42), seed("ground"));
    {
        const PainterStateGuard guard(p);
        p.setPen(QPen(QColor(6, 5, 4, 210), 1.5));
        for (int i = 0; i < 40; ++i) {
            QPointF a(rng.range(0, kRight), rng.range(455, kBottom));
            QPolygonF crack;
            crack << a;
            for (int k = 0; k < 5; ++k) {
                // Each crack is a 5-step random walk: up to 22 px sideways per step, drifting
                // mostly downward (−6 to +10).
                a += QPointF(rng.range(-22, 22), rng.range(-6, 10));
                crack << a;
            }
            p.drawPolyline(crack);
        }
    }
    // The reeds grow along the top edge of the yard, at y = 456, east of x = 200.
    reeds(p, 200, kRight, 456, 60, 120, rng, QColor(30, 34, 22));
    fog(p, QRectF(-40, 500, 830, 120), kFog, 0.2f, 100, seed("near fog"));
    return canvas.done(seed("finish"));
}

// Three tree layers from far to near, glowing eyes, a clearing of wood chips, a heap of stumps and
// reeds.
QImage forestEdge() {
    const Seeds seed("forestEdge");
    Canvas canvas(kRoom, Qt::black);
    QPainter& p = canvas.p;
    nightSky(p, QRectF(0, 0, kRight, 300), QColor(4, 6, 10), QColor(30, 40, 46), seed("sky"), 0.3f);
    moon(p, QPointF(140, 60), 20, seed("moon"));
    // The wall of the forest: trunk after trunk into darkness.
    Rng rng(seed("trunks, chips and reeds"));
    // Each layer is darker than the last and sits 30 px lower. It gets a tree line, a solid block
    // that hides everything behind it, 16 trunks, and then its own fog, so farther layers recede
    // under more fog.
    for (int layer = 0; layer < 3; ++layer) {
        const QColor c = layer == 0 ? QColor(24, 30, 34) : layer == 1 ? QColor(14, 18, 20) : QColor(6, 8, 9);
        treeLine(p, QRectF(0, 40 + layer * 30, kRight, 120), c, seed("trees", layer), 1.6);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRect(QRectF(0, 150 + layer * 30, kRight, 300));
        for (int i = 0; i < 16; ++i) {
            // Trunks widen by layer: 1×, 1.6× and 2.2× a random 8–26 px.
            const qreal x = rng.range(-20, kRight + 20), w = rng.range(8, 26) * (1 + layer * 0.6);
            stroke(p, QPointF(x, 430), QPointF(x + rng.range(-12, 12), 60), w, w * 0.6, shade(c, 1.35));
        }
        fog(p, QRectF(-40, 240 + layer * 30, 830, 160), kFog, 0.22f, 60, seed("fog", layer));
    }
    // Someone watching from between the trees.
    for (const QPointF& e : {QPointF(520, 318), QPointF(538, 316)}) {
        glow(p, e, 14, QColor(200, 210, 80, 140));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 240, 150));
        p.drawEllipse(e, 2.6, 1.6);
    }
    // The clearing, chips and sawdust.
    QPolygonF clearing;
    clearing << QPointF(0, 420) << QPointF(kRight, 410) << QPointF(kRight, kBottom) << QPointF(0, kBottom);
    ground(p, clearing, QColor(20, 20, 14), QColor(66, 60, 44), seed("clearing"));
    {
        const PainterStateGuard guard(p);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 260; ++i) {
            // Each chip gets a random alpha from 50 to 140, so they layer unevenly.
            p.setBrush(QColor(150, 130, 96, rng.irange(50, 140)));
            p.drawEllipse(QPointF(rng.range(0, kRight), rng.range(430, kBottom)), rng.range(1, 3.5),
                          rng.range(0.6, 1.6));
        }
    }
    // The heap of cut stumps.
    struct Stump {
        qreal x, y, r;
    };
    const Stump stumps[] = {{150, 470, 34}, {300, 455, 28}, {430, 500, 40}, {560, 462, 30},
                            {250, 540, 46}, {640, 545, 44}, {90, 575, 38},  {420, 590, 50}};
    int stump = 0;
    for (const Stump& st : stumps) {
        // Stump height is 0.8 r and its ellipses are 0.35 r tall. For example, r = 40 gives a 32
        // px side and a 14 px ellipse radius.
        const qreal h = st.r * 0.8, ry = st.r * 0.35;
        QPainterPath bark;
        // The side rect plus the base ellipse, merged by simplified(), gives a cylinder with a
        // rounded bottom.
        bark.addRect(QRectF(st.x - st.r, st.y - h, st.r * 2, h));
        bark.addEllipse(QPointF(st.x, st.y), st.r, ry);
        bark = bark.simplified();
        textured(p, bark, QColor(14, 12, 10), QColor(54, 44, 34), 4, seed("stump", stump++), 2.0f);
        QPainterPath top;
        top.addEllipse(QPointF(st.x, st.y - h), st.r, ry);
        // The gradient's centre sits 0.2 r left of the cut face's centre, so the light falls from
        // the left.
        QRadialGradient g(QPointF(st.x - st.r * 0.2, st.y - h), st.r);
        g.setColorAt(0, QColor(176, 150, 110));
        g.setColorAt(1, QColor(110, 88, 60));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(top);
        p.setPen(QPen(QColor(70, 50, 30, 160), 1));
        p.setBrush(Qt::NoBrush);
        // Growth rings at 0.25, 0.47, 0.69 and 0.91 of the face, four in all.
        for (qreal k = 0.25; k < 1; k += 0.22) p.drawEllipse(QPointF(st.x, st.y - h), st.r * k, ry * k);
        p.setPen(QPen(QColor(40, 28, 18, 200), 1.2));
        // A dark crack from the centre of the face out toward its rim.
        p.drawLine(QPointF(st.x, st.y - h), QPointF(st.x + st.r * 0.7, st.y - h - ry * 0.3));
    }
    reeds(p, 0, kRight, kBottom, 40, 120, rng, QColor(34, 36, 24));
    return canvas.done(seed("finish"));
}

// monkHanging chooses between the hanging monk and the cut rope with the body below; everything
// else is the same in both versions.
QImage gallows(bool monkHanging) {
    const Seeds seed("gallows");
    Canvas canvas(kRoom, Qt::black);
    QPainter& p = canvas.p;
    nightSky(p, QRectF(0, 0, kRight, 420), QColor(4, 6, 12), QColor(52, 62, 70), seed("sky"), 0.45f);
    const QPointF moonAt(455, 250);
    // The large moon sits behind the beam, so the gallows shows against it.
    moon(p, moonAt, 78, seed("moon"));
    // Far below the cliff, the swamp under fog.
    treeLine(p, QRectF(0, 380, kRight, 40), QColor(16, 20, 24), seed("trees"), 0.6);
    swampWater(p, QRectF(0, 418, kRight, kBottom - 418), 455, seed("water"), 0.6);
    fog(p, QRectF(-40, 330, 830, 200), kFog, 0.7f, 80, seed("fog"));
    // The cliff top.
    QPainterPath cliff;
    cliff.moveTo(kRight, kBottom);
    cliff.lineTo(140, kBottom);
    // These three vertices are also the rim-lit edge drawn just below, so the light follows the
    // cliff edge exactly.
    cliff.lineTo(150, 520);
    cliff.lineTo(190, 480);
    cliff.lineTo(230, 468);
    cliff.cubicTo(400, 450, 600, 455, kRight, 440);
    cliff.closeSubpath();
    textured(p, cliff, QColor(10, 11, 10), QColor(44, 46, 40), 12, seed("cliff"), 1.8f);
    {
        const PainterStateGuard guard(p);
        p.setPen(QPen(withAlpha(kRim, 120), 2));
        p.drawPolyline(QPolygonF{QPointF(150, 520), QPointF(190, 480), QPointF(230, 468)});
    }
    // The gallows: a post, a beam, a brace.
    const QColor timber(20, 16, 13);
    // In order: the post, the beam running west to x = 400, a diagonal brace, a rim-light strip
    // down the post, and the sill at its foot.
    stroke(p, QPointF(610, 462), QPointF(610, 110), 18, 16, timber);
    stroke(p, QPointF(622, 120), QPointF(400, 120), 15, 14, timber);
    stroke(p, QPointF(610, 200), QPointF(530, 122), 10, 10, timber);
    stroke(p, QPointF(604, 462), QPointF(604, 110), 3, 3, withAlpha(kRim, 80));
    stroke(p, QPointF(560, 464), QPointF(660, 460), 12, 12, timber);
    // The knot sits just under the beam, which is stroked at y = 120.
    const QPointF knot(440, 128);
    if (monkHanging) {
        hangingMonk(p, knot, 108, 1.05, kRim);
    } else {
        // The rope cut short, its end frayed; the body lies beneath.
        stroke(p, knot, knot + QPointF(0, 62), 2.6, 2.6, QColor(40, 32, 22));
        {
            const PainterStateGuard guard(p);
            p.setPen(QPen(QColor(60, 48, 30), 1));
            // Five strands spread ±5 px at the cut end of the 62 px rope.
            for (int i = -2; i <= 2; ++i) p.drawLine(knot + QPointF(0, 62), knot + QPointF(i * 2.5, 70));
        }
        // The body lies just below the knot, on the cliff top.
        lyingMonk(p, QPointF(452, 462), 1.15, kRim);
    }
    Rng rng(seed("reeds"));
    reeds(p, 200, kRight, kBottom, 50, 110, rng, QColor(30, 32, 24));
    return canvas.done(seed("finish"));
}

QImage estate(QSize size) {
    const Seeds seed("estate");
    Canvas canvas(size, Qt::black);
    QPainter& p = canvas.p;
    // Everything is drawn in 640 × 480 design units and scaled to size, separately along each
    // axis. For example, 1280 × 720 gives scales of 2 and 1.5, so other aspect ratios stretch the
    // picture.
    p.scale(size.width() / 640.0, size.height() / 480.0);
    const qreal horizon = 300;
    // Dark sky at upper left, where the title lies over it.
    nightSky(p, QRectF(0, 0, 640, horizon), QColor(3, 4, 8), QColor(46, 56, 64), seed("sky"), 0.55f);
    moon(p, QPointF(560, 70), 30, seed("moon"));
    // The estate on its rise above the swamp.
    QPainterPath rise;
    rise.moveTo(160, horizon + 8);
    rise.cubicTo(260, 250, 520, 246, 640, 262);
    rise.lineTo(640, horizon + 8);
    rise.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 12, 12));
    treeLine(p, QRectF(0, horizon - 40, 640, 42), QColor(12, 15, 18), seed("trees"));
    // The rise is painted after the tree line, so the hill covers the trees' lower edge.
    p.drawPath(rise);
    house(p, QRectF(300, 120, 250, 150), seed("house"), true, true);
    Rng rng(seed("trees and reeds"));
    deadTree(p, QPointF(268, 268), 150, rng, QColor(6, 8, 10), 0.1);
    deadTree(p, QPointF(600, 266), 120, rng, QColor(6, 8, 10), -0.2);
    swampWater(p, QRectF(0, horizon, 640, 180), 560, seed("water"));
    // The fog bands run from −40 to 680 so their soft edges fall outside the 640-unit width.
    fog(p, QRectF(-40, 220, 720, 140), kFog, 0.6f, 70, seed("far fog"));
    // One Rng serves the dead trees and both reed clumps, so their shapes depend on draw order.
    reeds(p, 0, 200, 480, 140, 70, rng, QColor(30, 34, 22));
    reeds(p, 480, 640, 480, 110, 50, rng, QColor(30, 34, 22));
    fog(p, QRectF(-40, 380, 720, 120), kFog, 0.3f, 90, seed("near fog"));
    return canvas.done(seed("finish"));
}

}  // namespace scenes
