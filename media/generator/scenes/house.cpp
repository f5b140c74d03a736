// The rooms of the house, and the workshop in the yard.
#include "Interior.h"

#include "paint/Figures.h"
#include "paint/Nature.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

using namespace paint;
using namespace scenes::interior;

namespace scenes {

namespace {

// A floating-point copy of kRoom, which every Room3D below takes as its size while each Canvas
// takes kRoom itself.
const QSizeF kSize(kRoom);

// A plate lying flat on a table top, as an ellipse in perspective.
QRectF plate(const Room3D& r, qreal x, qreal y, qreal z, qreal radius) {
    // Finds the centre of the plate, then measures its screen half-width from one point offset by
    // radius along x, and its screen half-height from two points offset forwards and back along z.
    // Say c is (400, 300), the x offset lands at (430, 300) and the z offsets at y 296 and 304:
    // then rx is 30, ry is 4 and the rect is (370, 296, 60, 8).
    const QPointF c = r.at(x, y, z);
    const qreal rx = (r.at(x + radius, y, z) - c).x();
    // The absolute value keeps ry positive whichever of the two z points lands higher on screen.
    const qreal ry = std::abs(r.at(x, y, z + radius).y() - r.at(x, y, z - radius).y()) / 2;
    return {c.x() - rx, c.y() - ry, rx * 2, ry * 2};
}

void drawPlate(QPainter& p, const QRectF& e) {
    // The guard restores pen and brush on return, so the caller's painter state is left as it was.
    const PainterStateGuard guard(p);
    p.setPen(QPen(QColor(60, 58, 52), 1));
    // The radius is half the width, so a flattened ellipse never reaches its outer stops at the
    // top and bottom. With width 60 and height 8, the top edge sits at 4/30, about 0.13, of the
    // gradient. The rim colours show only at the left and right ends.
    QRadialGradient g(e.center(), e.width() / 2);
    g.setColorAt(0, QColor(150, 146, 132));
    g.setColorAt(0.7, QColor(120, 116, 104));
    g.setColorAt(1, QColor(170, 166, 150));
    p.setBrush(g);
    p.drawEllipse(e);
}

// The golden dagger lying across a plate.
void dagger(QPainter& p, QPointF hilt, QPointF tip, qreal width) {
    // u is the unit vector from hilt to tip and n is its perpendicular. hilt and tip must differ,
    // because len is the divisor.
    const QPointF d = tip - hilt;
    const qreal len = std::hypot(d.x(), d.y());
    const QPointF u = d / len, n(-u.y(), u.x());
    QPolygonF blade;
    // A triangle whose base lies across the hilt, width wide, and whose point is the tip.
    blade << hilt + n * width * 0.5 << tip << hilt - n * width * 0.5;
    // The gradient runs across the blade from one side to the other, twice the half-width each
    // way, so one edge is pale gold and the other dark.
    QLinearGradient g(hilt + n * width, hilt - n * width);
    g.setColorAt(0, QColor(255, 236, 160));
    g.setColorAt(1, QColor(150, 100, 24));
    {
        const PainterStateGuard guard(p);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPolygon(blade);
        // The crossguard: a bar three widths long laid across the hilt along n.
        stroke(p, hilt - n * width * 1.5, hilt + n * width * 1.5, width * 0.6, width * 0.6, QColor(200, 150, 50));
        // The grip runs backwards from the hilt, away from the tip, for 35% of the blade length.
        // The pommel sits just past its end, at 38%.
        stroke(p, hilt, hilt - u * len * 0.35, width * 0.7, width * 0.7, QColor(120, 70, 20));
        p.setBrush(QColor(160, 20, 30));
        p.drawEllipse(hilt - u * len * 0.38, width * 0.6, width * 0.6);
    }
    // The glow is drawn after the guard has restored the painter, centred partway down the blade
    // and with a radius of 0.7 of its length.
    glow(p, hilt + u * len * 0.35, len * 0.7, QColor(255, 200, 90, 110));
}

// Tools of a carpenter hanging on a wall, in silhouette.
void saw(QPainter& p, QPointF handle, qreal len) {
    // A four-cornered blade. The back runs from the handle to (len, 0.06 len). It drops to 0.18
    // len at the far end and then returns along the toothed edge to (0, 0.3 len).
    QPolygonF blade;
    blade << handle << handle + QPointF(len, len * 0.06) << handle + QPointF(len, len * 0.18)
          << handle + QPointF(0, len * 0.3);
    const PainterStateGuard guard(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 112, 110));
    p.drawPolygon(blade);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    // Each t picks a point on the toothed edge, whose y falls from 0.3 len at t = 0 to 0.18 len at
    // t = 1. A short slanted tick there makes one tooth, one every 5% of the length.
    for (qreal t = 0.05; t < 1; t += 0.05)
        p.drawLine(handle + QPointF(len * t, len * (0.3 - 0.12 * t)),
                   handle + QPointF(len * t + 2, len * (0.3 - 0.12 * t) + 3));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 44, 24));
    // The handle reaches from 0.2 len left of the handle point to 0.02 len past it, so it overlaps
    // the start of the blade.
    p.drawRoundedRect(QRectF(handle.x() - len * 0.2, handle.y() - len * 0.02, len * 0.22, len * 0.34), 4, 4);
}

void hammer(QPainter& p, QPointF top, qreal len, qreal angle) {
    const PainterStateGuard guard(p);
    // After the translate and rotate, the local y axis runs down the handle from top, tilted by
    // angle degrees. The head is then drawn straight across at the origin.
    p.translate(top);
    p.rotate(angle);
    stroke(p, QPointF(0, 0), QPointF(0, len), len * 0.08, len * 0.08, QColor(80, 54, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 62, 64));
    // The head is half a length wide, centred on the handle, and reaches a little above and below
    // its top end.
    p.drawRect(QRectF(-len * 0.25, -len * 0.06, len * 0.5, len * 0.14));
}

void axe(QPainter& p, QPointF top, qreal len, qreal angle) {
    const PainterStateGuard guard(p);
    // The same local frame as hammer. The head polygon lies only on the +x side of the handle, so
    // the blade points one way.
    p.translate(top);
    p.rotate(angle);
    stroke(p, QPointF(0, 0), QPointF(0, len), len * 0.07, len * 0.07, QColor(90, 60, 34));
    QPolygonF head;
    head << QPointF(0, len * 0.02) << QPointF(len * 0.3, -len * 0.08) << QPointF(len * 0.34, len * 0.22)
         << QPointF(0, len * 0.14);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 92, 94));
    p.drawPolygon(head);
}

// A clawfoot tub, standing on the floor under centre.
void bathtub(QPainter& p, const Room3D& r, V3 centre, bool drained, std::uint32_t seed) {
    // part(name) turns the one tub seed into the seed for each detail named below.
    const Seeds part(seed);
    // a and b are the rim's half-axes in room units along x and z, and rimY is the rim's height
    // above the floor.
    const qreal a = 0.85, b = 0.36, rimY = 0.62;
    QPolygonF rim, bottom;
    // 48 points go round each ellipse. The bottom one sits at height 0.14 with 80% of the rim's
    // axes, so the sides narrow towards the feet.
    for (int i = 0; i < 48; ++i) {
        const qreal t = i * 2 * 3.14159265 / 48;
        rim << r.at(centre.x + a * std::cos(t), rimY, centre.z + b * std::sin(t));
        bottom << r.at(centre.x + a * 0.8 * std::cos(t), 0.14, centre.z + b * 0.8 * std::sin(t));
    }
    QPainterPath body;
    body.addPolygon(rim);
    body.addPolygon(bottom);
    // The sides: join rim and bottom at their outer edges.
    QPolygonF side;
    side << rim.at(0) << rim.at(24) << bottom.at(24) << bottom.at(0);
    QPolygonF front;
    // Rim points 0 to 24 cover angles 0 to π, the half where sin t ≥ 0. The matching bottom points
    // follow in reverse, closing a band between the two curves.
    for (int i = 0; i <= 24; ++i) front << rim.at(i);
    for (int i = 24; i >= 0; --i) front << bottom.at(i);
    body.addPolygon(front);
    // With winding fill, simplified() merges rim, bottom and band into one outline. The texture,
    // clip and shading below all use that single shape.
    body.setFillRule(Qt::WindingFill);
    body = body.simplified();
    // Claw feet.
    {
        const PainterStateGuard guard(p);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 26, 20));
        // Indices are in the 48-step circle of the rim, so 4, 20, 28 and 44 are 30°, 150°, 210°
        // and 330°, one foot per quadrant at 70% of the axes. They are drawn before the body,
        // which then covers their tops.
        for (int i : {4, 20, 28, 44})
            p.drawEllipse(r.at(centre.x + a * 0.7 * std::cos(i * 3.14159 / 24), 0.03,
                               centre.z + b * 0.7 * std::sin(i * 3.14159 / 24)),
                          5, 7);
    }
    textured(p, body, QColor(110, 108, 96), QColor(186, 182, 166), 8, part("enamel"), 1.2f);
    {
        const PainterStateGuard guard(p);
        // The clip keeps the side shading and rust on the tub's body.
        p.setClipPath(body);
        // The gradient runs left to right across the body's bounds, from clear to black at alpha
        // 150, darkening the right side.
        QLinearGradient shadeSide(body.boundingRect().topLeft(), body.boundingRect().topRight());
        shadeSide.setColorAt(0, QColor(0, 0, 0, 0));
        shadeSide.setColorAt(1, QColor(0, 0, 0, 150));
        p.fillRect(body.boundingRect(), shadeSide);
        // Rust stains run down from the rim.
        Rng rng(part("rust"));
        for (int i = 0; i < 9; ++i) {
            // Each stain starts at one of the first 24 rim points, on the same half of the ellipse
            // as the band. It is a 4 px strip that fades out over 40 px downwards.
            const QPointF top = rim.at(rng.irange(0, 23));
            QLinearGradient g(top, top + QPointF(0, 40));
            g.setColorAt(0, QColor(90, 40, 20, 160));
            g.setColorAt(1, QColor(90, 40, 20, 0));
            p.fillRect(QRectF(top.x() - 2, top.y(), 4, 40), g);
        }
    }
    // Inside the rim.
    QPolygonF inner;
    for (int i = 0; i < 48; ++i) {
        const qreal t = i * 2 * 3.14159265 / 48;
        // The inner edge is slightly smaller than the rim (92% on x, 88% on z), leaving a visible
        // lip of enamel.
        inner << r.at(centre.x + a * 0.92 * std::cos(t), rimY, centre.z + b * 0.88 * std::sin(t));
    }
    // This guard has no block of its own, so it holds until the function returns and covers both
    // branches.
    const PainterStateGuard guard(p);
    p.setPen(Qt::NoPen);
    const QRectF ib = inner.boundingRect();
    if (!drained) {
        // Full to the brim with dark, bloody water.
        QRadialGradient water(ib.center() + QPointF(-ib.width() * 0.2, 0), ib.width() * 0.6);
        water.setColorAt(0, QColor(120, 14, 16));
        water.setColorAt(1, QColor(40, 4, 6));
        p.setBrush(water);
        p.drawPolygon(inner);
        p.setBrush(QColor(220, 120, 120, 60));
        p.drawEllipse(QPointF(ib.left() + ib.width() * 0.35, ib.center().y() - ib.height() * 0.1), ib.width() * 0.12,
                      ib.height() * 0.08);
        // It has run over the rim.
        for (int i = 0; i < 5; ++i) {
            // Rim points 6, 9, 12, 15 and 18 are 45° to 135° of the band's half. The spills grow
            // from 14 px to 34 px, 5 px longer each.
            const QPointF top = rim.at(6 + i * 3);
            stroke(p, top, top + QPointF(0, 14 + i * 5), 4, 2, QColor(80, 8, 10, 220));
        }
    } else {
        // Drained: stained enamel, the plug hole, a ring glinting by it.
        QLinearGradient enamel(ib.topLeft(), ib.bottomLeft());
        enamel.setColorAt(0, QColor(60, 50, 44));
        enamel.setColorAt(1, QColor(150, 130, 116));
        p.setBrush(enamel);
        p.drawPolygon(inner);
        p.setBrush(QColor(90, 20, 20, 120));
        // The stain is inset by 10% of the width at each side, 25% at the top and 15% at the
        // bottom.
        p.drawEllipse(ib.adjusted(ib.width() * 0.1, ib.height() * 0.25, -ib.width() * 0.1, -ib.height() * 0.15));
        p.setBrush(QColor(10, 8, 8));
        const QPointF plug = ib.center() + QPointF(ib.width() * 0.28, ib.height() * 0.1);
        p.drawEllipse(plug, 4, 2);
        // The ring lies 22 px left of the plug hole and 4 px below it. It gets a gold outline and
        // no fill, then a wider glow.
        const QPointF ring = plug + QPointF(-22, 4);
        p.setPen(QPen(QColor(255, 210, 90), 2.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(ring, 5, 2.6);
        glow(p, ring, 26, QColor(255, 210, 110, 170));
    }
}

// The dead maid on her sofa, head in her lap: a dark shape in the moonlight.
void deadMaid(QPainter& p, QPointF seat, qreal s) {
    // All the shapes below are in the maid's own units: origin at the seat, y negative upwards,
    // scaled by s. The caller passes scaleAt / 95, so at a scale of 95 one unit is one pixel.
    const PainterStateGuard guard(p);
    p.translate(seat);
    p.scale(s, s);
    QPainterPath body;
    // One outline covers the dress from hip to shoulders and back, then both legs down to about y
    // = 60. The body is closed along the hem between the legs at y = 10.
    body.moveTo(-30, 0);
    body.cubicTo(-34, -30, -30, -60, -22, -72);  // back of the dress
    body.cubicTo(-14, -80, 14, -80, 22, -72);    // shoulders, no head above them
    body.cubicTo(30, -60, 34, -30, 30, 0);
    body.lineTo(40, 6);
    body.lineTo(36, 60);  // legs down to the floor
    body.lineTo(18, 62);
    body.lineTo(14, 10);
    body.lineTo(-14, 10);
    body.lineTo(-18, 62);
    body.lineTo(-36, 60);
    body.lineTo(-40, 6);
    body.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(18, 16, 20));
    p.drawPath(body);
    // A torn white apron.
    QPolygonF apron;
    apron << QPointF(-16, -52) << QPointF(16, -52) << QPointF(22, 8) << QPointF(10, 2) << QPointF(4, 10)
          << QPointF(-8, 3) << QPointF(-22, 8);
    p.setBrush(QColor(92, 90, 82));
    p.drawPolygon(apron);
    p.setBrush(QColor(54, 16, 14, 200));
    // A dark red stain near the top of the apron.
    p.drawEllipse(QPointF(-4, -40), 12, 7);
    // The arms bend down to the lap, where she holds her own head.
    p.setBrush(QColor(18, 16, 20));
    // side takes -1 and then 1. Each arm runs from the shoulder at x ±22 down to the lap around y
    // = -10, and is closed back up its inner edge.
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath arm;
        arm.moveTo(side * 22, -70);
        arm.cubicTo(side * 34, -50, side * 30, -24, side * 18, -10);
        arm.lineTo(side * 12, -16);
        arm.cubicTo(side * 22, -30, side * 24, -50, side * 14, -66);
        arm.closeSubpath();
        p.drawPath(arm);
    }
    QRadialGradient head(QPointF(-4, -20), 18);
    head.setColorAt(0, QColor(120, 118, 100));
    head.setColorAt(1, QColor(50, 50, 44));
    p.setBrush(head);
    // The head sits at y = -16, in the lap, well below the shoulder line at -72. It is drawn after
    // the arms so it lies over them.
    p.drawEllipse(QPointF(0, -16), 13, 15);
    // Her cap and hair; the face turned away into shadow.
    p.setBrush(QColor(30, 22, 16));
    p.drawEllipse(QPointF(2, -26), 13, 7);
    p.setBrush(QColor(170, 168, 156));
    p.drawEllipse(QPointF(2, -31), 9, 3);
    p.setBrush(QColor(150, 140, 120));
    p.drawEllipse(QPointF(-14, -14), 4, 3);  // hands
    p.drawEllipse(QPointF(14, -14), 4, 3);
}

// A text plate painted onto a wall quad.
QImage plaque(const QString& text, QSize size) {
    // Canvas fills the whole image with the plate colour. p is the canvas's own painter, and
    // c.take() hands back the finished image.
    Canvas c(size, QColor(40, 30, 18));
    QPainter& p = c.p;
    p.setPen(QPen(QColor(20, 12, 6), 3));
    const QRect all(QPoint(0, 0), size);
    // The border is inset by one pixel at the top and left and two at the right and bottom, so the
    // 3 px pen stays inside the image.
    p.drawRect(all.adjusted(1, 1, -2, -2));
    QFont f("DejaVu Serif");
    // The letter height follows the plate: a 60 px plate gives 33 px letters, spaced 8% wider than
    // normal.
    f.setPixelSize(static_cast<int>(size.height() * 0.55));
    f.setBold(true);
    f.setLetterSpacing(QFont::PercentageSpacing, 108);
    p.setFont(f);
    p.setPen(QColor(200, 170, 100));
    p.drawText(all, Qt::AlignCenter, text);
    return c.take();
}

}  // namespace

QImage hall() {
    // Each scene follows the same order. The shell comes first, then far details before near ones,
    // and each later drawing covers the earlier. gloom and c.done finish the picture. Every random
    // part draws its seed from one Seeds named after the room.
    const Seeds seed("hall");
    Canvas c(kRoom, Qt::black);
    QPainter& p = c.p;
    Room3D r(kSize, 9, 5, 12, 1.6, 400);
    r.shell(p, {Walls::Wallpaper, Floor::Tiles, QColor(64, 44, 40), QColor(84, 80, 74), QColor(30, 26, 24)},
            seed("shell"));
    // A chequered marble floor under its dust.
    {
        const PainterStateGuard guard(p);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(10, 10, 12, 150));
        // 15 by 20 tiles of 0.6 cover x -4.5 to 4.5 and z 0.4 to 12.4. Only tiles with an odd i +
        // k are darkened with translucent black, giving the chequer.
        for (int i = 0; i < 15; ++i)
            for (int k = 0; k < 20; ++k)
                if ((i + k) % 2) {
                    const qreal x = -4.5 + i * 0.6, z = 0.4 + k * 0.6;
                    p.drawPolygon(r.quad({x, 0, z}, {x + 0.6, 0, z}, {x + 0.6, 0, z + 0.6}, {x, 0, z + 0.6}));
                }
    }
    r.window(p, 1, 3.2, 4.8, 1.6, 4.2, seed("window", 0));
    r.window(p, 1, 7.0, 8.4, 1.6, 4.2, seed("window", 1), true);
    // The grand stair rising at the back of the hall.
    const int steps = 11;
    // Drawn from the top step down, so each lower, nearer step covers the one behind it. Step i
    // spans z from 8 + 0.36 i to 8 + 0.36 (i + 1) and rises to 0.24 (i + 1). Step 10 tops out at
    // 2.64.
    for (int i = steps - 1; i >= 0; --i)
        r.box(p, {-1.8, 0, 8 + i * 0.36}, {1.8, (i + 1) * 0.24, 8 + (i + 1) * 0.36}, QColor(70, 62, 56),
              seed("step", i), 0.8);
    runner(p, r, 0.8, 0.5, 8, QColor(90, 18, 20), seed("runner"));
    for (int side = -1; side <= 1; side += 2) {
        // One baluster stands on each step's front edge at x ±1.8, 0.9 tall, with one more beyond
        // the last step (i = steps).
        for (int i = 0; i <= steps; i += 1) {
            const qreal z = 8 + i * 0.36, y = i * 0.24;
            stroke(p, r.at(side * 1.8, y, z), r.at(side * 1.8, y + 0.9, z), 2.5, 2.5, QColor(22, 16, 12));
        }
        // The handrail joins the baluster tops from z 8 at 0.9 to z 11.96 at 3.54.
        stroke(p, r.at(side * 1.8, 0.9, 8), r.at(side * 1.8, steps * 0.24 + 0.9, 8 + steps * 0.36), 5, 3,
               QColor(30, 20, 14));
    }
    // Dusty portraits of whoever lived here.
    drawOnto(p, r.onSide(-1, 2.4, 4.6, 1.9, 3.9), painting({220, 260}, 0, seed("painting", 0)));
    drawOnto(p, r.onSide(-1, 5.6, 7.4, 2.0, 3.8), painting({200, 240}, 1, seed("painting", 1)));
    drawOnto(p, r.onBack(-4.0, 2.2, -2.4, 3.8), painting({220, 200}, 2, seed("painting", 2)));
    drawOnto(p, r.onBack(2.4, 2.2, 4.0, 3.8), painting({200, 240}, 0, seed("painting", 3), 0.6));
    chandelier(p, r.at(0, 5, 6), 70, 70);
    // The dust rect is in pixels, not room units.
    dust(p, QRectF(420, 120, 300, 380), 260, seed("dust"));
    // Cobwebs sit in the two top corners of the canvas.
    cobweb(p, QPointF(0, 0), 110, 0, seed("cobweb", 0));
    cobweb(p, QPointF(kRoom.width(), 0), 90, 1, seed("cobweb", 1));
    gloom(p, 0.8);
    return c.done(seed("finish"), kIndoorVignette);
}

QImage diningRoom(bool daggerOnPlate) {
    const Seeds seed("diningRoom");
    Canvas c(kRoom, Qt::black);
    QPainter& p = c.p;
    Room3D r(kSize, 5.5, 3.2, 8, 1.75, 420);
    r.shell(p, {Walls::Wallpaper, Floor::Boards, QColor(70, 30, 30), QColor(58, 42, 30), QColor(26, 20, 18)},
            seed("shell"));
    r.window(p, 1, 4.0, 5.6, 1.0, 2.6, seed("window"));
    // Shelves of dishes on the west wall. The goblet among them is found by
    // a closer look, and taken, while the picture stays: it is not painted.
    for (qreal y : {1.35, 2.0}) {
        // Two shelves, at y 1.35 and 2.0, each a thin board along the west wall from z 2.6 to 6.6.
        r.box(p, {-2.75, y - 0.05, 2.6}, {-2.4, y, 6.6}, kDarkWood, seed("shelf"));
        // Plates stand every 0.42 from z 2.8, the last at 6.16, nine to a shelf. Their size comes
        // from scaleAt, so farther plates come out smaller.
        for (qreal z = 2.8; z < 6.4; z += 0.42) {
            const QPointF base = r.at(-2.6, y, z);
            const qreal s = r.scaleAt(z) * 0.16;
            const PainterStateGuard guard(p);
            p.setPen(QPen(QColor(40, 38, 34), 1));
            p.setBrush(QColor(150, 146, 130));
            // The ellipse is raised by its own half-height s, so its bottom rests on the shelf.
            p.drawEllipse(QPointF(base.x(), base.y() - s), s * 0.3, s);  // a plate on its edge
        }
    }
    // The long table, the master's chair at its head.
    chair(p, r, {0, 0.48, 7.2}, false, kDarkWood, seed("master's chair"));
    // Chairs stand in pairs at z 6, 5, 4 and 3, one on each side at x ±1.15.
    for (qreal z = 6.0; z >= 3.0; z -= 1.0) {
        for (int side = -1; side <= 1; side += 2) {
            const qreal x = side * 1.15;
            r.box(p, {x - 0.2, 0, z - 0.2}, {x + 0.2, 0.46, z + 0.2}, kDarkWood, seed("chair seat"));
            // The back goes on the chair's outer side: 0.24 to 0.2 left of a left chair, 0.2 to
            // 0.24 right of a right one.
            const qreal bx = side < 0 ? x - 0.24 : x + 0.2;
            r.box(p, {bx, 0.46, z - 0.2}, {bx + 0.04, 1.1, z + 0.2}, kDarkWood, seed("chair back"));
        }
    }
    // Under the table a rat goes looking for crumbs.
    rat(p, r.at(-0.2, 0, 3.6), 1.4, true, false, seed("rat"));
    // The table is drawn after the rat, so the table covers the rat wherever they overlap.
    table(p, r, {-0.8, 0, 2.4}, {0.8, 0.8, 6.8}, kOak, seed("table"));
    // Place settings at z 3.4, 4.4, 5.4 and 6.4, two abreast. Their height of 0.81 sits just above
    // the tabletop at 0.8.
    for (qreal z = 3.4; z < 6.6; z += 1.0)
        for (qreal x : {-0.5, 0.5}) drawPlate(p, plate(r, x, 0.81, z, 0.17));
    // A larger plate at the near end of the table, which starts at z 2.4. It is the one the dagger
    // can lie on.
    const QRectF near = plate(r, 0.3, 0.81, 2.62, 0.24);
    drawPlate(p, near);
    if (daggerOnPlate)
        dagger(p, near.center() + QPointF(-near.width() * 0.42, near.height() * 0.1),
               near.center() + QPointF(near.width() * 0.62, -near.height() * 0.3), near.height() * 0.4);
    candle(p, r.at(-0.1, 0.8, 4.8), r.scaleAt(4.8) * 0.3);
    candle(p, r.at(0.15, 0.8, 4.9), r.scaleAt(4.9) * 0.24);
    cobweb(p, QPointF(0, 0), 80, 0, seed("cobweb"));
    gloom(p, 0.8);
    return c.done(seed("finish"), kIndoorVignette);
}

QImage bathroom(bool drained) {
    const Seeds seed("bathroom");
    Canvas c(kRoom, Qt::black);
    QPainter& p = c.p;
    Room3D r(kSize, 5, 3, 6.5, 1.7, 420);
    r.shell(p, {Walls::Tiles, Floor::Tiles, QColor(92, 104, 96), QColor(70, 74, 70), QColor(30, 30, 28)},
            seed("shell"));
    // One stream drives all five holes, so each hole's numbers depend on those drawn before it.
    Rng rng(seed("pipes"));
    // Pipes and earth break out of the walls.
    for (int i = 0; i < 5; ++i) {
        // Even i goes on the left wall (-1) and odd i on the right.
        const int side = i % 2 ? 1 : -1;
        const qreal z = rng.range(2.5, 6.0), y = rng.range(0.8, 2.6);
        const QPointF out = r.at(side * 2.5, y, z);
        // The broken pipe sticks into the room 0.3 to 0.7 from the wall and sags by up to 0.4.
        const QPointF end = r.at(side * (2.5 - rng.range(0.3, 0.7)), y - rng.range(0, 0.4), z);
        QRadialGradient hole(out, 30);
        hole.setColorAt(0, QColor(30, 20, 12, 230));
        hole.setColorAt(1, QColor(30, 20, 12, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(hole);
        // The ellipse is wider than the gradient's 30 px radius. Beyond 30 px the fill keeps the
        // last, clear stop, so the hole fades out with no hard edge.
        p.drawEllipse(out, 34, 26);
        stroke(p, out, end, 8, 8, QColor(80, 44, 24));
        stroke(p, out + QPointF(0, -2), end + QPointF(0, -2), 2, 2, QColor(160, 100, 60, 160));
        // An 80 by 26 px heap centred under the hole at x ±2.3 on the floor.
        rubble(p, QRectF(r.at(side * 2.3, 0, z).x() - 40, r.at(side * 2.3, 0, z).y() - 24, 80, 26), seed("rubble", i),
               QColor(70, 52, 36));
    }
    // A sink and a broken mirror on the far wall.
    r.box(p, {-1.9, 0.8, 6.1}, {-1.1, 0.95, 6.5}, QColor(150, 146, 134), seed("sink"));
    const QPolygonF mirror = r.onBack(-1.8, 1.3, -1.2, 2.3);
    p.setPen(QPen(QColor(40, 30, 20), 3));
    p.setBrush(QColor(50, 60, 66));
    p.drawPolygon(mirror);
    p.setPen(QPen(QColor(180, 190, 200, 150), 1));
    const QPointF mc = mirror.boundingRect().center();
    // Seven cracks run from the mirror's centre. Their directions come from cos(i) and sin(1.7 i)
    // in radians, spread unevenly, and reach up to 40 px across and 50 px up or down.
    for (int i = 0; i < 7; ++i) p.drawLine(mc, mc + QPointF(std::cos(i) * 40, std::sin(i * 1.7) * 50));
    r.window(p, 0, 0.6, 1.6, 1.6, 2.5, seed("window"), true);
    // The tub stands at x 0.5, z 3.7. Whether it is drained picks which branch of bathtub is
    // painted.
    bathtub(p, r, {0.5, 0, 3.7}, drained, seed("tub"));
    gloom(p, 0.8);
    return c.done(seed("finish"), kIndoorVignette);
}

QImage landing() {
    const Seeds seed("landing");
    Canvas c(kRoom, Qt::black);
    QPainter& p = c.p;
    Room3D r(kSize, 3.4, 3.0, 10, 1.6, 400);
    r.shell(p, {Walls::Wallpaper, Floor::Boards, QColor(60, 46, 36), QColor(54, 40, 28), QColor(22, 18, 16)},
            seed("shell"));
    r.window(p, 0, -0.6, 0.6, 1.0, 2.4, seed("window"));
    runner(p, r, 0.45, 3.6, 10, QColor(80, 24, 22), seed("runner"));
    // The stairwell opens down on the west side of the landing.
    const QPolygonF well = r.quad({-1.7, 0, 0.3}, {-0.5, 0, 0.3}, {-0.5, 0, 3.6}, {-1.7, 0, 3.6});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(3, 3, 4));
    p.drawPolygon(well);
    // Each step edge is 0.22 lower and 0.3 nearer than the one before. The alpha falls by 20 per
    // step, from 180 at the first to 40 at the eighth.
    for (int i = 1; i < 9; ++i) {  // steps going down into the dark
        const qreal y = -i * 0.22, z = 3.6 - i * 0.3;
        p.setPen(QPen(QColor(70, 54, 40, 200 - i * 20), 2));
        p.drawLine(r.at(-1.7, y, z), r.at(-0.5, y, z));
    }
    // Balusters every 0.3 along x = -0.5. Their widths follow scaleAt but never drop below 2 px.
    for (qreal z = 0.5; z <= 3.6; z += 0.3)
        stroke(p, r.at(-0.5, 0, z), r.at(-0.5, 1.0, z), std::max(2.0, r.scaleAt(z) * 0.05),
               std::max(2.0, r.scaleAt(z) * 0.045), QColor(40, 26, 16));
    // The handrail runs along the tops at y 1.0, and the newel post at z 3.6 rises a little
    // higher, to 1.25.
    stroke(p, r.at(-0.5, 1.0, 0.4), r.at(-0.5, 1.0, 3.6), 14, 5, QColor(60, 38, 22));
    stroke(p, r.at(-0.5, 0, 3.6), r.at(-0.5, 1.25, 3.6), 9, 9, QColor(50, 32, 20));
    r.door(p, 1, 3.6, 4.6, 2.1, kOak, false, seed("door", 0));
    r.door(p, 1, 6.6, 7.5, 2.1, kOak, true, seed("door", 1));
    r.door(p, -1, 5.4, 6.4, 2.1, kOak, false, seed("door", 2));
    sconce(p, r, -1, 4.4, 1.9, true);
    drawOnto(p, r.onSide(1, 5.9, 5.0, 1.5, 2.4), painting({120, 110}, 2, seed("painting")));
    cobweb(p, QPointF(kRoom.width(), 0), 100, 1, seed("cobweb"));
    gloom(p, 0.9);
    return c.done(seed("finish"), kIndoorVignette);
}

QImage bedroom() {
    const Seeds seed("bedroom");
    Canvas c(kRoom, Qt::black);
    QPainter& p = c.p;
    Room3D r(kSize, 5.5, 3.2, 7, 1.7, 420);
    r.shell(p, {Walls::Wallpaper, Floor::Boards, QColor(50, 62, 50), QColor(56, 42, 30), QColor(24, 22, 20)},
            seed("shell"));
    r.window(p, 1, 3.2, 4.6, 1.0, 2.6, seed("window"));
    // The big double bed, its canopy rotted to rags.
    r.box(p, {-1.3, 0, 6.8}, {1.3, 1.6, 7.0}, kDarkWood, seed("headboard"));
    // The posts at x -1.3 and 1.18 are 0.12 wide, so they fill the bed's two outer edges from -1.3
    // to 1.3.
    for (qreal x : {-1.3, 1.18}) r.box(p, {x, 0, 6.7}, {x + 0.12, 2.5, 6.82}, kDarkWood, seed("far post"));
    r.box(p, {-1.25, 0, 4.2}, {1.25, 0.55, 6.8}, kDarkWood, seed("bed"));
    r.box(p, {-1.2, 0.55, 4.25}, {1.2, 0.72, 6.75}, QColor(96, 40, 44), seed("cover"), 2.0);
    for (qreal x : {-0.6, 0.6}) {
        const QPointF pc = r.at(x, 0.8, 6.4);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 144, 130));
        p.drawEllipse(pc, r.scaleAt(6.4) * 0.42, r.scaleAt(6.4) * 0.14);
    }
    for (qreal x : {-1.3, 1.18}) r.box(p, {x, 0, 4.15}, {x + 0.12, 2.5, 4.27}, kDarkWood, seed("near post"));
    {
        const PainterStateGuard guard(p);
        p.setPen(Qt::NoPen);
        Rng rng(seed("canopy"));
        // Nine rags hang every 0.3 across from x -1.2 at the near canopy rail, each 30 to 90 px
        // long. Their lower corners wander a few pixels sideways.
        for (int i = 0; i < 9; ++i) {  // rags of the canopy
            const qreal x = -1.2 + i * 0.3;
            const QPointF top = r.at(x, 2.5, 4.2);
            p.setBrush(QColor(110, 100, 96, 110));
            QPolygonF rag;
            const qreal len = rng.range(30, 90);
            rag << top << top + QPointF(12, 0) << top + QPointF(rng.range(4, 14), len)
                << top + QPointF(rng.range(-4, 4), len * 0.8);
            p.drawPolygon(rag);
        }
    }
    // The rail is drawn after the rags, so it covers where they hang from it.
    stroke(p, r.at(-1.3, 2.5, 4.2), r.at(1.3, 2.5, 4.2), 5, 5, QColor(30, 20, 14));
    // The rickety wardrobe by the entrance, leaning: near the eye, yet
    // inside the picture.
    {
        const PainterStateGuard guard(p);
        // Translating to the foot, rotating and translating back tilts the whole wardrobe 3° about
        // that floor point, not about the canvas origin.
        const QPointF foot = r.at(-2.25, 0, 3.2);
        p.translate(foot);
        p.rotate(-3);
        p.translate(-foot);
        wardrobe(p, r, {-2.7, 0, 3.2}, {-1.8, 2.4, 3.9}, QColor(70, 48, 30), true, seed("wardrobe"));
    }
    cobweb(p, QPointF(0, 0), 90, 0, seed("cobweb"));
    gloom(p, 0.8);
    return c.done(seed("finish"), kIndoorVignette);
}

QImage servantsRoom() {
    const Seeds seed("servantsRoom");
    Canvas c(kRoom, Qt::black);
    QPainter& p = c.p;
    Room3D r(kSize, 5, 3, 6.5, 1.6, 420);
    r.shell(p, {Walls::Wallpaper, Floor::Boards, QColor(66, 60, 40), QColor(52, 40, 30), QColor(24, 22, 20)},
            seed("shell"));
    r.window(p, 1, 3.0, 4.4, 1.0, 2.4, seed("window"), true);
    // The sofa against the far wall.
    r.box(p, {-1.4, 0, 6.0}, {1.4, 1.1, 6.4}, QColor(70, 30, 34), seed("sofa back"), 1.5);
    r.box(p, {-1.4, 0, 5.4}, {1.4, 0.45, 6.0}, QColor(80, 34, 38), seed("sofa seat"), 1.5);
    // The arms sit at x -1.6 to -1.4 and 1.4 to 1.6, just outside the seat.
    for (qreal x : {-1.6, 1.4}) r.box(p, {x, 0, 5.4}, {x + 0.2, 0.7, 6.4}, QColor(60, 26, 30), seed("sofa arm"), 1.5);
    // The maid sits on the seat's top at its middle depth, scaled to that depth.
    deadMaid(p, r.at(0, 0.45, 5.7), r.scaleAt(5.7) / 95);
    // Everything thrown about: a chair on its back, drawers pulled out, papers.
    r.box(p, {-2.45, 0, 3.2}, {-1.95, 1.0, 4.6}, kDarkWood, seed("chest"));
    {
        // The chair is rotated 78° about its own floor point, which lays it over on its back.
        const PainterStateGuard guard(p);
        const QPointF fall = r.at(0.9, 0, 3.0);
        p.translate(fall);
        p.rotate(78);
        p.translate(-fall);
        chair(p, r, {0.9, 0.45, 3.0}, true, kDarkWood, seed("chair"));
    }
    // Papers and the coat's blood stains share this stream. Changing the number of papers shifts
    // every stain.
    Rng rng(seed("papers and blood"));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 22; ++i) {
        const QPointF at = r.at(rng.range(-2.2, 2.2), 0, rng.range(1.2, 5.0));
        const PainterStateGuard guard(p);
        p.translate(at);
        p.rotate(rng.range(0, 180));
        p.setBrush(QColor(170, 164, 140, 200));
        // Each paper is a 16 by 7 px sheet, turned a random 0 to 180° about its floor point.
        p.drawRect(QRectF(-8, -3, 16, 7));
    }
    r.box(p, {-1.7, 0.3, 2.6}, {-1.1, 0.5, 3.2}, kDarkWood, seed("drawer"));  // a drawer on the floor
    // The bloody coat hangs on a peg by the entrance, near the eye yet inside
    // the picture: shoulders, sleeves and a long skirt, so it reads as a coat.
    const QPointF hook = r.at(-2.48, 2.3, 3.8);
    // s is one hundredth of the scale at the peg's depth. at() places coat points in those units,
    // measured from the hook, with y growing downwards.
    const qreal s = r.scaleAt(3.8) * 0.01;
    const auto at = [&](qreal x, qreal y) { return hook + QPointF(x * s, y * s); };
    stroke(p, at(0, -6), at(0, 4), 5 * s, 4 * s, QColor(20, 14, 10));  // the peg
    QPainterPath coat;
    coat.moveTo(at(-6, 2));
    coat.cubicTo(at(-20, 4), at(-30, 10), at(-33, 20));  // the left shoulder
    coat.lineTo(at(-38, 96));                            // the sleeve hanging
    coat.lineTo(at(-30, 98));
    coat.lineTo(at(-32, 140));  // the skirt
    coat.lineTo(at(32, 142));
    coat.lineTo(at(30, 98));
    coat.lineTo(at(38, 96));
    coat.lineTo(at(33, 20));
    coat.cubicTo(at(30, 10), at(20, 4), at(6, 2));
    // Both shoulders end near the peg. The outline dips to (0, 34) before closing, which cuts the
    // V of the collar.
    coat.lineTo(at(0, 34));  // the collar's V
    coat.closeSubpath();
    textured(p, coat, QColor(40, 30, 24), QColor(100, 80, 62), 6, seed("coat"), 1.5f);
    {
        const PainterStateGuard guard(p);
        p.setPen(QPen(QColor(14, 10, 8, 200), 1.5 * s));
        p.drawLine(at(-30, 98), at(-28, 24));  // where the sleeves fall along the body
        p.drawLine(at(30, 98), at(28, 24));
        p.drawLine(at(0, 34), at(0, 140));  // the front's edge
        p.setPen(Qt::NoPen);
        // Stains are clipped to the coat, so none spill onto the wall.
        p.setClipPath(coat);
        for (int i = 0; i < 7; ++i) {
            const QPointF st = at(rng.range(-30, 26), rng.range(20, 120));
            p.setBrush(QColor(120, 8, 10, 220));
            p.drawEllipse(st, rng.range(5, 14) * s, rng.range(8, 22) * s);
        }
    }
    // The air is thick and sick.
    fog(p, QRectF(0, 150, kRoom.width(), 400), QColor(90, 110, 70), 0.25f, 70, seed("air"));
    gloom(p, 0.9);
    return c.done(seed("finish"), kIndoorVignette);
}

QImage corridor() {
    const Seeds seed("corridor");
    Canvas c(kRoom, Qt::black);
    QPainter& p = c.p;
    Room3D r(kSize, 3.2, 3.0, 14, 1.6, 400);
    r.shell(p, {Walls::Wallpaper, Floor::Boards, QColor(44, 52, 58), QColor(50, 38, 28), QColor(22, 20, 20)},
            seed("shell"));
    runner(p, r, 0.45, 0.4, 14, QColor(70, 22, 22), seed("runner"));
    // At the far end the trophy room stands open, heads on its walls.
    const QPolygonF doorway = r.onBack(-0.8, 0, 0.8, 2.4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 12, 14));
    p.drawPolygon(doorway);
    const QRectF db = doorway.boundingRect();
    glow(p, db.center(), db.width() * 0.8, QColor(90, 110, 130, 60));
    // The stag is drawn square, 0.6 of the doorway's width, near the top of the opening, over the
    // doorway's glow.
    const QImage stag = trophyHead({120, 120}, 0, seed("stag"));
    p.drawImage(
        QRectF(db.center().x() - db.width() * 0.3, db.top() + db.height() * 0.08, db.width() * 0.6, db.width() * 0.6),
        stag);
    // Four doors at z 2.5, 5.2, 7.9 and 10.6, starting on the left and alternating. Each gets a
    // sconce on the opposite wall at its middle, and only the second sconce gets true.
    for (int i = 0; i < 4; ++i) {
        const qreal z = 2.5 + i * 2.7;
        const int side = i % 2 ? 1 : -1;
        r.door(p, side, z, z + 1.0, 2.1, kOak, false, seed("door", i));
        sconce(p, r, -side, z + 0.5, 1.9, i == 1);
    }
    cobweb(p, QPointF(0, 0), 100, 0, seed("cobweb"));
    gloom(p, 0.95);
    return c.done(seed("finish"), kIndoorVignette);
}

QImage livingRoom() {
    const Seeds seed("livingRoom");
    Canvas c(kRoom, Qt::black);
    QPainter& p = c.p;
    Room3D r(kSize, 6, 3.2, 7, 1.6, 420);
    r.shell(p, {Walls::Wallpaper, Floor::Boards, QColor(60, 40, 46), QColor(54, 40, 30), QColor(24, 20, 20)},
            seed("shell"));
    r.window(p, 1, 3.0, 4.4, 1.0, 2.6, seed("window"));
    // The door to the north and its plate.
    r.door(p, 0, -2.6, -1.6, 2.2, kOak, false, seed("door"));
    // The plate spans x -2.75 to -1.45, 0.15 wider than the door on each side, just above the
    // door's 2.2 height. It is rendered at 260 by 60 px before being mapped onto the wall.
    drawOnto(p, r.onBack(-2.75, 2.3, -1.45, 2.6), plaque("BIBLIOTEKA", {260, 60}));
    // The fireplace, cold ash and a last ember, the gentleman above it.
    r.box(p, {-0.8, 0, 6.6}, {1.8, 1.3, 7.0}, QColor(80, 76, 70), seed("fireplace"));
    r.box(p, {-0.95, 1.3, 6.45}, {1.95, 1.42, 7.0}, QColor(70, 60, 50), seed("mantel"));
    // The fireplace opening is a dark quad on the front face of the fireplace at z 6.6.
    const QPolygonF mouth = r.quad({-0.3, 0, 6.6}, {1.3, 0, 6.6}, {1.3, 0.95, 6.6}, {-0.3, 0.95, 6.6});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(6, 4, 3));
    p.drawPolygon(mouth);
    const QPointF ember = r.at(0.5, 0.1, 6.7);
    // Two glows: a wide, faint red one and then a small, bright orange core on top.
    glow(p, ember, 60, QColor(200, 60, 10, 120));
    glow(p, ember, 14, QColor(255, 120, 30, 200));
    drawOnto(p, r.onBack(-0.15, 1.7, 1.15, 3.0), painting({180, 200}, 3, seed("painting"), 0.3));
    // Furniture under dust sheets.
    dustSheet(p, r, {-2.2, 0, 3.6}, {-1.0, 1.0, 4.4}, seed("dust sheet", 0));
    dustSheet(p, r, {0.2, 0, 3.0}, {2.4, 0.85, 3.8}, seed("dust sheet", 1));
    // Swarms of cockroaches crawling out of cracks in the walls, big and
    // brown enough to be made out against the dark paper.
    Rng rng(seed("bugs"));
    // Two cracks on each side wall (x ±3), at different heights and depths.
    const V3 cracks[] = {{-3.0, 1.1, 4.2}, {-3.0, 2.2, 5.8}, {3.0, 1.1, 5.4}, {3.0, 2.3, 6.3}};
    for (const V3& crack : cracks) {
        const QPointF mouth = r.at(crack);
        // k scales each bug and crack mouth to its crack's depth. At a scale of 60, a bug is drawn
        // at its base size.
        const qreal k = r.scaleAt(crack.z) / 60;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(6, 4, 3));
        p.drawEllipse(mouth, 4 * k, 9 * k);
        for (int i = 0; i < 26; ++i) {
            // Thicker by the crack, thinning as they spread.
            const qreal spread = rng.range(0.05, 1.0);
            const QPointF at =
                r.at(crack.x, crack.y + rng.range(-0.45, 0.45) * spread, crack.z + rng.range(-0.6, 0.6) * spread);
            const PainterStateGuard guard(p);
            p.translate(at);
            p.rotate(rng.range(0, 360));
            p.scale(k, k);
            p.setPen(QPen(QColor(14, 10, 6), 0.9));
            // Three leg pairs as lines crossing the body at x -2.4, 0 and 2.4, with feelers at the
            // +x end. The body and its pale highlight are drawn over them.
            for (int leg = -1; leg <= 1; ++leg) p.drawLine(QPointF(leg * 2.4, -3.6), QPointF(leg * 2.4, 3.6));
            p.drawLine(QPointF(5, -0.6), QPointF(8, -2.4));  // feelers
            p.drawLine(QPointF(5, 0.6), QPointF(8, 2.4));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(70, 40, 16));
            p.drawEllipse(QPointF(0, 0), 5, 2.8);
            p.setBrush(QColor(170, 110, 50, 170));
            p.drawEllipse(QPointF(-0.8, -0.8), 2.6, 1.0);
        }
    }
    cobweb(p, QPointF(0, 0), 130, 0, seed("cobweb", 0));
    cobweb(p, QPointF(kRoom.width(), 0), 120, 1, seed("cobweb", 1));
    // A smaller web in the far top corner of the room, where r.at finds it.
    cobweb(p, r.at(-3, 3.2, 7), 50, 0, seed("cobweb", 2));
    gloom(p, 0.85);
    return c.done(seed("finish"), kIndoorVignette);
}

QImage guestRoom() {
    const Seeds seed("guestRoom");
    Canvas c(kRoom, Qt::black);
    QPainter& p = c.p;
    Room3D r(kSize, 4, 2.8, 5.5, 1.6, 430);
    r.shell(p, {Walls::Wallpaper, Floor::Boards, QColor(104, 62, 74), QColor(60, 44, 30), QColor(30, 26, 24)},
            seed("shell"));
    // Bright little patterns on the walls, faded.
    Rng rng(seed("patterns and quilt"));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 160; ++i) {
        // wall 0 puts a dot on the back wall at z 5.5. Any other value uses a side wall: x -2 for
        // 1 and x 2 otherwise.
        const int wall = rng.irange(0, 2);
        const qreal y = rng.range(1.1, 2.7);
        const QPointF at =
            wall == 0 ? r.at(rng.range(-2, 2), y, 5.5) : r.at(wall == 1 ? -2 : 2, y, rng.range(0.8, 5.5));
        p.setBrush(QColor::fromHsv(rng.irange(0, 359), 120, 150, 80));
        p.drawEllipse(at, 2.5, 2.5);
    }
    r.window(p, 0, -0.4, 0.8, 1.0, 2.2, seed("window"));
    // Curtains in gay colours, now grey with dust.
    for (int side = -1; side <= 1; side += 2) {
        // The window spans x -0.4 to 0.8. The curtains lie just outside it, at -0.75 to -0.4 and
        // 0.8 to 1.15.
        const qreal x = side < 0 ? -0.75 : 0.8;
        const QPolygonF curtain = r.onBack(x, 0.6, x + 0.35, 2.45);
        texturedPolygon(p, curtain, QColor(40, 70, 40), QColor(110, 140, 70), 6, seed("curtain", side));
        p.setPen(QPen(QColor(0, 0, 0, 110), 1.5));
        const QRectF cb = curtain.boundingRect();
        // Three dark lines at the quarter points of each curtain's bounds read as folds.
        for (int k = 1; k < 4; ++k)
            p.drawLine(QPointF(cb.left() + cb.width() * k / 4, cb.top()),
                       QPointF(cb.left() + cb.width() * k / 4, cb.bottom()));
        p.setPen(Qt::NoPen);
    }
    // Bed, wardrobe, the small table.
    r.box(p, {0.6, 0, 5.25}, {1.95, 1.1, 5.45}, kOak, seed("headboard"));
    r.box(p, {0.65, 0, 2.7}, {1.95, 0.45, 5.25}, kOak, seed("bed"));
    r.box(p, {0.7, 0.45, 2.75}, {1.9, 0.6, 5.2}, QColor(120, 70, 60), seed("quilt"));
    {
        const PainterStateGuard guard(p);
        for (int i = 0; i < 24; ++i) {  // a patchwork quilt
            // 24 patches, 4 across and 6 deep, of 0.3 by 0.4. They cover x 0.7 to 1.9 and z 2.75
            // to 5.15 at 0.61, just above the quilt's top at 0.6.
            const qreal x = 0.7 + (i % 4) * 0.3, z = 2.75 + (i / 4) * 0.4;
            p.setBrush(QColor::fromHsv(rng.irange(0, 359), 110, 120, 120));
            p.drawPolygon(r.quad({x, 0.61, z}, {x + 0.3, 0.61, z}, {x + 0.3, 0.61, z + 0.4}, {x, 0.61, z + 0.4}));
        }
    }
    wardrobe(p, r, {-1.95, 0, 3.9}, {-1.2, 2.1, 4.6}, QColor(86, 60, 40), false, seed("wardrobe"));
    table(p, r, {-0.85, 0, 3.0}, {-0.15, 0.7, 3.6}, kOak, seed("table"));
    chair(p, r, {-0.3, 0.45, 2.4}, true, kOak, seed("chair"));
    gloom(p, 0.8);
    return c.done(seed("finish"), kIndoorVignette);
}

QImage trophyRoom() {
    const Seeds seed("trophyRoom");
    Canvas c(kRoom, Qt::black);
    QPainter& p = c.p;
    Room3D r(kSize, 8, 3.6, 9, 1.6, 400);
    r.shell(p, {Walls::Wallpaper, Floor::Boards, QColor(40, 56, 44), QColor(60, 44, 30), QColor(24, 22, 20)},
            seed("shell"));
    // Heads along both walls and the far one.
    int head = 0;
    // Each depth takes two head numbers, left then right, giving 0 to 5. The style cycles through
    // head % 3, and the back wall's head gets number 6.
    for (qreal z : {2.6, 4.6, 6.6}) {
        const int left = head++, right = head++;
        drawOnto(p, r.onSide(-1, z, z + 1.2, 1.9, 3.2), trophyHead({160, 170}, left % 3, seed("head", left)));
        drawOnto(p, r.onSide(1, z + 1.2, z, 1.9, 3.2), trophyHead({160, 170}, right % 3, seed("head", right)));
    }
    drawOnto(p, r.onBack(-1.0, 1.9, 1.0, 3.5), trophyHead({200, 200}, 0, seed("head", head)));
    drawOnto(p, r.onBack(-3.4, 1.6, -1.8, 3.0), painting({180, 160}, 2, seed("painting", 0)));
    drawOnto(p, r.onBack(1.8, 1.6, 3.4, 3.0), painting({160, 180}, 0, seed("painting", 1)));
    // Sculptures on plinths, and an old suit of armour.
    r.box(p, {-2.6, 0, 5.0}, {-1.8, 0.9, 5.8}, QColor(80, 78, 72), seed("plinth", 0));
    statue(p, r.at(-2.2, 0.9, 5.4), r.scaleAt(5.4) * 1.3, 1, seed("statue", 0));
    r.box(p, {1.6, 0, 6.2}, {2.3, 0.8, 6.9}, QColor(80, 78, 72), seed("plinth", 1));
    statue(p, r.at(1.95, 0.8, 6.55), r.scaleAt(6.55) * 1.2, 2, seed("statue", 1));
    // The armour is built in units of one hundredth of the scale at z 3.0, measured up from the
    // foot point. The helmet is at -170, the body from -152 to -90, then the belt, and two legs
    // down to the floor. The arms hang at each side.
    const QPointF foot = r.at(-1.2, 0, 3.0);
    const qreal s = r.scaleAt(3.0) * 0.01;
    QPainterPath armour;
    armour.addEllipse(foot + QPointF(0, -170 * s), 13 * s, 16 * s);
    armour.addRoundedRect(QRectF(foot.x() - 24 * s, foot.y() - 152 * s, 48 * s, 62 * s), 8 * s, 8 * s);
    armour.addRect(QRectF(foot.x() - 20 * s, foot.y() - 92 * s, 40 * s, 18 * s));
    armour.addRect(QRectF(foot.x() - 18 * s, foot.y() - 76 * s, 14 * s, 76 * s));
    armour.addRect(QRectF(foot.x() + 4 * s, foot.y() - 76 * s, 14 * s, 76 * s));
    armour.addRect(QRectF(foot.x() - 36 * s, foot.y() - 148 * s, 11 * s, 60 * s));
    armour.addRect(QRectF(foot.x() + 25 * s, foot.y() - 148 * s, 11 * s, 60 * s));
    // simplified() merges the overlapping parts into one outline. The steel gradient and the pen
    // then draw a single silhouette with no inner seams.
    armour = armour.simplified();
    QLinearGradient steel(foot + QPointF(-36 * s, 0), foot + QPointF(36 * s, 0));
    steel.setColorAt(0, QColor(50, 54, 58));
    steel.setColorAt(0.35, QColor(112, 118, 122));
    steel.setColorAt(1, QColor(30, 32, 34));
    p.setPen(QPen(QColor(10, 10, 12), 1));
    p.setBrush(steel);
    p.drawPath(armour);
    p.setPen(QPen(QColor(0, 0, 0), 2));
    // A black bar across the helmet for the visor slit.
    p.drawLine(foot + QPointF(-8 * s, -172 * s), foot + QPointF(8 * s, -172 * s));
    // A staff stands upright beside the right arm, from above the helmet down to the floor.
    stroke(p, foot + QPointF(38 * s, -190 * s), foot + QPointF(38 * s, 0), 3 * s, 3 * s, QColor(80, 60, 40));
    sconce(p, r, 1, 3.6, 2.0, true);
    sconce(p, r, -1, 7.4, 2.0, true);
    cobweb(p, QPointF(kRoom.width(), 0), 110, 1, seed("cobweb"));
    gloom(p, 0.85);
    return c.done(seed("finish"), kIndoorVignette);
}

QImage library() {
    const Seeds seed("library");
    Canvas c(kRoom, Qt::black);
    QPainter& p = c.p;
    Room3D r(kSize, 6, 3.6, 8, 1.6, 410);
    r.shell(p, {Walls::Stone, Floor::Boards, QColor(54, 52, 50), QColor(50, 38, 28), QColor(22, 20, 20)},
            seed("shell"));
    r.window(p, 0, -2.3, -0.9, 1.0, 3.2, seed("window", 0), true);
    r.window(p, 0, 0.9, 2.3, 1.0, 3.2, seed("window", 1), true);
    r.window(p, 0, 0.9, 2.3, 1.0, 3.2, seed("window", 2), false);  // twice: a stronger fall of moonlight
    wallOfBooks(p, r, -1, 0.6, 7.9, 3.3, seed("books", -1));
    wallOfBooks(p, r, 1, 0.6, 7.9, 3.3, seed("books", 1));
    // A reading desk, and books dropped on the floor.
    table(p, r, {-0.7, 0, 4.4}, {0.7, 0.8, 5.2}, kDarkWood, seed("desk"));
    // plate() gives a flat rect lying on the desk top. Trimming 20% off its top and bottom turns
    // the ellipse bounds into an open book's page area.
    const QRectF book = plate(r, 0, 0.81, 4.8, 0.25);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(180, 170, 140));
    p.drawRect(book.adjusted(0, book.height() * 0.2, 0, -book.height() * 0.2));
    Rng rng(seed("dropped books"));
    for (int i = 0; i < 14; ++i) {
        // 14 books lie anywhere on the floor between x ±2 and z 1 to 6.5. Each is turned up to 40°
        // either way, with a hue from 0 to 40 and a random value.
        const QPointF at = r.at(rng.range(-2.0, 2.0), 0, rng.range(1.0, 6.5));
        const PainterStateGuard guard(p);
        p.translate(at);
        p.rotate(rng.range(-40, 40));
        p.setBrush(QColor::fromHsv(rng.irange(0, 40), 140, rng.irange(50, 100)));
        p.drawRect(QRectF(-10, -4, 20, 8));
    }
    dust(p, QRectF(200, 160, 360, 360), 260, seed("dust"));
    cobweb(p, QPointF(0, 0), 120, 0, seed("cobweb"));
    gloom(p, 0.7);
    return c.done(seed("finish"), kIndoorVignette);
}

QImage workshop() {
    const Seeds seed("workshop");
    Canvas c(kRoom, Qt::black);
    QPainter& p = c.p;
    Room3D r(kSize, 5, 2.8, 6, 1.6, 420);
    r.shell(p, {Walls::Planks, Floor::Boards, QColor(70, 54, 40), QColor(66, 56, 44), QColor(26, 22, 18)},
            seed("shell"));
    // Moonlight through the gaps between rotten boards.
    Rng rng(seed("gaps and sawdust"));
    for (int i = 0; i < 6; ++i) {
        const qreal x = rng.range(-2.3, 2.3);
        // Each gap is a 0.03-wide sliver at z 5.99, a hair in front of the back wall at 6, so it
        // lies on the planks.
        QPolygonF gap = r.quad({x, 0.2, 5.99}, {x + 0.03, 0.2, 5.99}, {x + 0.03, 2.7, 5.99}, {x, 2.7, 5.99});
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 170, 190, 200));
        p.drawPolygon(gap);
        QPolygonF beam;
        // The beam falls from the gap at the top of the wall to the floor at z 3.5, widening from
        // 0.03 to 0.15 across.
        beam << r.at(x, 2.7, 6) << r.at(x + 0.03, 2.7, 6) << r.at(x + 0.25, 0, 3.5) << r.at(x + 0.1, 0, 3.5);
        lightShaft(p, beam, r.at(x, 2.7, 6), r.at(x, 0, 3.5), QColor(120, 140, 160, 50));
    }
    // The workbench and the tools above it.
    table(p, r, {-1.9, 0, 5.1}, {1.3, 0.9, 5.9}, QColor(80, 62, 44), seed("workbench"));
    r.box(p, {1.0, 0.9, 5.3}, {1.25, 1.1, 5.6}, QColor(60, 62, 64), seed("vice"));  // the vice
    // All the wall tools are sized by the scale at the back wall they hang on.
    const qreal s = r.scaleAt(6.0);
    saw(p, r.at(-1.8, 2.1, 6), s * 0.8);
    hammer(p, r.at(-0.6, 2.2, 6), s * 0.45, 8);
    axe(p, r.at(0.0, 2.3, 6), s * 0.6, -10);
    hammer(p, r.at(0.5, 2.1, 6), s * 0.35, -14);
    for (int i = 0; i < 4; ++i)
        stroke(p, r.at(0.9 + i * 0.12, 2.2, 6), r.at(0.9 + i * 0.12, 1.7, 6), 3, 2, QColor(120, 110, 100));
    // A smaller hammer lies on the bench top at 0.92, turned 80° so it lies nearly flat.
    hammer(p, r.at(-0.7, 0.92, 5.5), s * 0.3, 80);
    // Planks leaning on the west wall.
    for (int i = 0; i < 4; ++i) {
        const qreal z = 2.4 + i * 0.25;
        QPolygonF plank;
        // Each plank runs from the floor at x -2.1 up to the wall at x -2.5 at a height of 2.4,
        // shifted 0.05 deeper at the top.
        plank << r.at(-2.1, 0, z) << r.at(-2.1, 0, z + 0.2) << r.at(-2.5, 2.4, z + 0.25) << r.at(-2.5, 2.4, z + 0.05);
        texturedPolygon(p, plank, QColor(50, 40, 28), QColor(110, 90, 64), 5, seed("plank", i));
    }
    // Sawdust everywhere.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 1400; ++i) {
        const qreal z = rng.range(1.0, 5.9), x = rng.range(-2.4, 2.4);
        p.setBrush(QColor(190, 160, 110, rng.irange(40, 140)));
        // Speck sizes are divided by depth, so nearer specks come out larger. A specks at z 1 is 3
        // times its base size, and one at z 5.9 about half.
        p.drawEllipse(r.at(x, 0, z), rng.range(0.6, 2.4) * 3 / z, rng.range(0.4, 1.0) * 3 / z);
    }
    for (qreal x : {-1.0, 0.4}) {
        const QPointF pile = r.at(x, 0, 5.0);
        QRadialGradient g(pile, 40);
        g.setColorAt(0, QColor(170, 140, 96, 200));
        g.setColorAt(1, QColor(170, 140, 96, 0));
        p.setBrush(g);
        // The 50 by 12 px ellipse is wider than the gradient's 40 px radius. Its ends fall where
        // the gradient is already clear.
        p.drawEllipse(pile, 50, 12);
    }
    cobweb(p, QPointF(0, 0), 110, 0, seed("cobweb", 0));
    cobweb(p, QPointF(kRoom.width(), 0), 80, 1, seed("cobweb", 1));
    gloom(p, 0.8);
    return c.done(seed("finish"), kIndoorVignette);
}

}  // namespace scenes
