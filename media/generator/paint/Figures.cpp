/*
 * Paints the figures and props that the scenes reuse, either onto a caller's QPainter or as a
 * fresh QImage taken from a Canvas. Each function that takes a painter opens with a
 * PainterStateGuard, so its translations, scales, clips and brushes end when it returns and the
 * caller's painter is left as it was. Shapes are built as QPainterPaths in small local units,
 * merged with simplified(), and then filled through silhouette or the Kit's textured, stroke and
 * glow helpers. Randomness comes only from the seed passed in, through Rng and the Kit's noise.
 */
#include "Figures.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>

namespace paint {

namespace {

// Used only for the antler angles in trophyHead, where kPi / 2 points straight up.
constexpr qreal kPi = 3.14159265358979;

// Fills a silhouette with a thin moonlit rim on its left.
void silhouette(QPainter& p, const QPainterPath& shape, const QColor& body, const QColor& rim, qreal rimWidth) {
    const PainterStateGuard guard(p);
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    // The rim is the same shape shifted up and to the left, drawn first and then mostly covered by
    // the body, so only a sliver of it stays visible. With rimWidth 2.4 the offset is (-2.4,
    // -0.96).
    p.drawPath(shape.translated(-rimWidth, -rimWidth * 0.4));
    p.setBrush(body);
    p.drawPath(shape);
}

}  // namespace

void drawOnto(QPainter& p, const QPolygonF& quad, const QImage& picture) {
    QTransform t;
    // A QPolygonF built from a rect lists top-left, top-right, bottom-right and bottom-left, then
    // closes back to the start, so from holds the picture's corners in that order. The design size
    // is used so that a high-density picture maps by its logical size.
    const QPolygonF src(QRectF(QPointF(0, 0), picture.deviceIndependentSize()));
    QPolygonF from;
    from << src.at(0) << src.at(1) << src.at(2) << src.at(3);
    // quad is given bottom-left, bottom-right, top-right, top-left, as the room draws them.
    QPolygonF to;
    // Reversing the quad's order pairs its top-left corner with the picture's top-left, and so on
    // round the shape.
    to << quad.at(3) << quad.at(2) << quad.at(1) << quad.at(0);
    // quadToQuad fails for a degenerate quad, such as one with three corners on a line, and then
    // nothing is drawn.
    if (!QTransform::quadToQuad(from, to, t)) return;
    const PainterStateGuard guard(p);
    // The transform is combined with the painter's current one, so a caller's own scale or
    // translation still applies.
    p.setTransform(t, true);
    p.drawImage(QPointF(0, 0), picture);
}

void hangingMonk(QPainter& p, QPointF ropeTop, qreal ropeLength, qreal scale, const QColor& rim) {
    const PainterStateGuard guard(p);
    p.translate(ropeTop);
    // The rope, taut.
    stroke(p, QPointF(0, 0), QPointF(0, ropeLength), 2.6 * scale, 2.6 * scale, QColor(40, 32, 22));
    // Every shape below is in units of scale, measured around the rope's lower end. The 3-degree
    // turn tilts the whole body a little.
    p.translate(0, ropeLength);
    p.scale(scale, scale);
    p.rotate(3);
    QPainterPath body;
    // A pointed cowl, the head bowed forward so no face shows.
    body.moveTo(-13, 8);
    body.cubicTo(-16, -8, -12, -22, -6, -30);
    body.cubicTo(2, -24, 14, -16, 18, -4);
    body.cubicTo(21, 6, 16, 14, 10, 16);
    body.lineTo(-13, 12);
    body.closeSubpath();
    // Robe: sloping shoulders, heavy folds widening to a ragged hem.
    QPainterPath robe;
    robe.moveTo(-14, 8);
    robe.cubicTo(-20, 12, -24, 18, -24, 28);
    robe.cubicTo(-27, 80, -30, 130, -36, 174);
    robe.lineTo(-24, 178);
    robe.lineTo(-12, 172);
    robe.lineTo(0, 180);
    robe.lineTo(12, 172);
    robe.lineTo(24, 179);
    robe.lineTo(36, 172);
    robe.cubicTo(31, 130, 29, 80, 26, 28);
    robe.cubicTo(26, 18, 22, 12, 14, 10);
    robe.closeSubpath();
    body.addPath(robe);
    // Wide sleeves, the arms hanging dead at the sides.
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath sleeve;
        sleeve.moveTo(side * 18, 14);
        sleeve.cubicTo(side * 30, 40, side * 34, 80, side * 40, 116);
        sleeve.lineTo(side * 24, 120);
        sleeve.cubicTo(side * 22, 80, side * 18, 40, side * 12, 20);
        sleeve.closeSubpath();
        body.addPath(sleeve);
    }
    // Bare feet hang below the hem, toes down.
    body.addEllipse(QPointF(-7, 188), 4, 11);
    body.addEllipse(QPointF(7, 189), 4, 11);
    // Winding fill followed by simplified() merges the overlapping cowl, robe, sleeves and feet
    // into one outline. The rim that silhouette draws therefore follows only the outer edge, and
    // no seams show inside the body.
    body.setFillRule(Qt::WindingFill);
    body = body.simplified();
    silhouette(p, body, QColor(10, 9, 9), rim, 2.4);
    // Pale hands from the sleeves; folds; the cord at the waist.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 104, 96));
    p.drawEllipse(QPointF(-33, 124), 4, 7);
    p.drawEllipse(QPointF(33, 125), 4, 7);
    p.setPen(QPen(QColor(44, 44, 50), 1.2));
    p.setBrush(Qt::NoBrush);
    QPainterPath folds;
    // Four folds start 9 units apart at the waist and fan out towards the hem. The first runs from
    // x -14 down to -22, and the last from 13 to 20.
    for (int i = 0; i < 4; ++i) {
        folds.moveTo(-14 + i * 9, 76);
        folds.cubicTo(-16 + i * 9, 110, -16 + i * 11, 140, -22 + i * 14, 174);
    }
    p.drawPath(folds);
    // The cord runs across the waist at about y 70, with one end hanging down to y 110.
    p.setPen(QPen(QColor(74, 64, 48), 2));
    p.drawLine(QPointF(-25, 70), QPointF(27, 68));
    p.drawLine(QPointF(4, 69), QPointF(2, 110));
}

void lyingMonk(QPainter& p, QPointF centre, qreal scale, const QColor& rim) {
    const PainterStateGuard guard(p);
    p.translate(centre);
    p.scale(scale, scale);
    QPainterPath body;
    body.addEllipse(QPointF(-86, -6), 16, 13);  // hood
    QPainterPath robe;
    robe.moveTo(-72, -16);
    robe.cubicTo(-30, -26, 30, -22, 70, -14);
    robe.lineTo(84, -2);
    robe.cubicTo(40, 8, -30, 10, -74, 6);
    robe.closeSubpath();
    body.addPath(robe);
    body.addEllipse(QPointF(92, -8), 10, 4);  // feet
    body.addEllipse(QPointF(90, 1), 10, 4);
    // An arm flung out.
    QPainterPath arm;
    arm.moveTo(-40, -14);
    arm.cubicTo(-36, -34, -20, -42, -8, -40);
    arm.lineTo(-8, -34);
    arm.cubicTo(-20, -32, -30, -24, -32, -12);
    body.addPath(arm);
    // The parts are merged as in hangingMonk, so the rim follows the whole outline.
    body = body.simplified();
    // The ground shadow is drawn first so the body covers it. It is a flat ellipse, 200 by 20
    // units, under the centre.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 120));
    p.drawEllipse(QPointF(0, 6), 100, 10);
    // No rope round his neck: it is taken while the picture of him stays.
    silhouette(p, body, QColor(12, 11, 10), rim, 1.8);
}

void rat(QPainter& p, QPointF pos, qreal size, bool facingRight, bool dead, std::uint32_t seed) {
    // The seed only moves the tail's tip, by up to 4 units across and 6 up or down.
    Rng rng(seed);
    const PainterStateGuard guard(p);
    p.translate(pos);
    // Negative factors mirror the drawing: facing left flips x, and a dead rat is flipped upside
    // down so its legs point up. Pen widths are scaled along with the shapes.
    p.scale(facingRight ? size : -size, dead ? -size : size);
    QPainterPath tail;
    tail.moveTo(-16, 0);
    tail.cubicTo(-30, 4, -34, -8, -46 + rng.range(-4, 4), -2 + rng.range(-6, 6));
    p.setPen(QPen(QColor(90, 70, 66), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tail);
    QPainterPath body;
    body.addEllipse(QPointF(0, -5), 17, 8);
    QPainterPath head;
    head.moveTo(10, -11);
    head.cubicTo(18, -12, 24, -6, 28, -2);
    head.cubicTo(22, 0, 16, 1, 10, 1);
    head.closeSubpath();
    body.addPath(head);
    body = body.simplified();
    QLinearGradient g(QPointF(0, -13), QPointF(0, 3));
    g.setColorAt(0, QColor(86, 78, 70));
    g.setColorAt(1, QColor(22, 18, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(body);
    p.setBrush(QColor(110, 80, 80));
    p.drawEllipse(QPointF(14, -11), 3.2, 3.8);  // ear
    p.setPen(QPen(QColor(30, 24, 22), 1.4));
    // Two legs hang under the body. A dead rat's legs are longer, reaching y 8 instead of 4.
    for (qreal x : {-8.0, 8.0}) p.drawLine(QPointF(x, 1), QPointF(x + 2, dead ? 8 : 4));
    // Only a living rat gets the red eye.
    if (!dead) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 60, 40));
        p.drawEllipse(QPointF(20, -6), 1.4, 1.4);
    }
}

void candle(QPainter& p, QPointF base, qreal h, bool lit) {
    // The width follows the height, so h 40 gives w 8.8.
    const qreal w = h * 0.22;
    const PainterStateGuard guard(p);
    QLinearGradient wax(base - QPointF(w / 2, 0), base + QPointF(w / 2, 0));
    wax.setColorAt(0, QColor(200, 190, 160));
    wax.setColorAt(1, QColor(90, 80, 64));
    p.setPen(Qt::NoPen);
    p.setBrush(wax);
    p.drawRect(QRectF(base.x() - w / 2, base.y() - h, w, h));
    p.drawEllipse(QPointF(base.x() - w * 0.3, base.y() - h * 0.8), w * 0.16, h * 0.16);  // a drip
    p.setPen(QPen(QColor(20, 16, 12), 1));
    p.drawLine(QPointF(base.x(), base.y() - h), QPointF(base.x(), base.y() - h - h * 0.1));
    if (lit) {
        // The flame's centre sits 0.22 h above the top of the wax, beyond the wick, which rises
        // 0.1 h.
        const QPointF f(base.x(), base.y() - h - h * 0.22);
        // Two additive glows are drawn, a wide faint one and then a small brighter one. Both come
        // before the flame so the flame stays on top.
        glow(p, f, h * 5.0, QColor(230, 130, 40, 90));
        glow(p, f, h * 1.4, QColor(255, 180, 80, 150));
        QPainterPath flame;
        // The flame is a teardrop that runs from 0.22 h above f to 0.14 h below it, widest at f.
        flame.moveTo(f + QPointF(0, -h * 0.22));
        flame.cubicTo(f + QPointF(w * 0.5, 0), f + QPointF(w * 0.35, h * 0.14), f + QPointF(0, h * 0.14));
        flame.cubicTo(f + QPointF(-w * 0.35, h * 0.14), f + QPointF(-w * 0.5, 0), f + QPointF(0, -h * 0.22));
        QRadialGradient fg(f + QPointF(0, h * 0.05), h * 0.2);
        fg.setColorAt(0, QColor(255, 250, 220));
        fg.setColorAt(1, QColor(255, 150, 40));
        p.setPen(Qt::NoPen);
        p.setBrush(fg);
        p.drawPath(flame);
    }
}

QImage painting(QSize size, int kind, std::uint32_t seed, qreal dust) {
    // The canvas starts black, and the frame then covers all of it.
    Canvas c(size, QColor(0, 0, 0));
    QPainter& p = c.p;
    const QRectF all(QPointF(0, 0), QSizeF(size));
    // The frame's width is a tenth of the shorter side. For example, 200 by 300 gives fw 20 and
    // leaves an inner picture of 160 by 260.
    const qreal fw = std::min(size.width(), size.height()) * 0.1;
    // Gilt frame, tarnished.
    QLinearGradient gold(all.topLeft(), all.bottomRight());
    gold.setColorAt(0, QColor(150, 116, 50));
    gold.setColorAt(0.5, QColor(70, 50, 22));
    gold.setColorAt(1, QColor(120, 90, 40));
    p.fillRect(all, gold);
    p.setPen(QPen(QColor(30, 20, 8), 2));
    // A dark line runs halfway across the frame's width.
    p.drawRect(all.adjusted(fw * 0.45, fw * 0.45, -fw * 0.45, -fw * 0.45));
    const QRectF in = all.adjusted(fw, fw, -fw, -fw);
    QRadialGradient varnish(in.center() - QPointF(0, in.height() * 0.15), in.width() * 0.9);
    varnish.setColorAt(0, QColor(70, 52, 32));
    varnish.setColorAt(1, QColor(16, 12, 8));
    p.fillRect(in, varnish);
    // From here on, all drawing is clipped to the inner picture, so sitters and hills cannot spill
    // onto the frame.
    p.setClipRect(in);
    const qreal W = in.width(), H = in.height();
    // at maps fractions of the inner picture to canvas points; at(0.5, 0.5) is its centre.
    auto at = [&](qreal x, qreal y) { return QPointF(in.left() + x * W, in.top() + y * H); };
    p.setPen(Qt::NoPen);
    if (kind == 2) {  // landscape: hills, a castle, the moon
        p.setBrush(QColor(150, 140, 110));
        p.drawEllipse(at(0.72, 0.25), W * 0.07, W * 0.07);
        QPainterPath hills;
        hills.moveTo(at(0, 0.7));
        hills.cubicTo(at(0.3, 0.5), at(0.5, 0.75), at(1, 0.55));
        hills.lineTo(at(1, 1));
        hills.lineTo(at(0, 1));
        p.setBrush(QColor(24, 22, 14));
        p.drawPath(hills);
        p.drawRect(QRectF(at(0.3, 0.42), at(0.42, 0.62)));
        p.drawRect(QRectF(at(0.33, 0.32), at(0.37, 0.45)));
    } else {
        // A sitter: dark coat, pale face, eyes gone to shadow.
        const bool lady = kind == 1, gentleman = kind == 3;
        QPainterPath coat;
        coat.moveTo(at(0.08, 1));
        coat.cubicTo(at(0.12, 0.72), at(0.3, 0.62), at(0.5, 0.62));
        coat.cubicTo(at(0.7, 0.62), at(0.88, 0.72), at(0.92, 1));
        coat.closeSubpath();
        p.setBrush(lady ? QColor(70, 20, 26) : QColor(14, 12, 14));
        p.drawPath(coat);
        if (gentleman) {  // white shirt and cravat
            QPolygonF shirt;
            shirt << at(0.42, 0.62) << at(0.5, 0.82) << at(0.58, 0.62);
            p.setBrush(QColor(200, 190, 170));
            p.drawPolygon(shirt);
            p.setBrush(QColor(90, 16, 20));
            p.drawEllipse(at(0.5, 0.67), W * 0.04, H * 0.03);
        }
        p.setBrush(QColor(40, 30, 20));
        p.drawRect(QRectF(at(0.45, 0.5), at(0.55, 0.64)));  // neck
        QRadialGradient face(at(0.46, 0.38), W * 0.2);
        face.setColorAt(0, QColor(214, 190, 160));
        face.setColorAt(1, QColor(96, 72, 52));
        p.setBrush(face);
        p.drawEllipse(at(0.5, 0.4), W * 0.14, H * 0.15);
        p.setBrush(lady ? QColor(50, 30, 16) : QColor(20, 16, 12));
        if (lady) {
            p.drawEllipse(at(0.5, 0.2), W * 0.15, H * 0.1);
            p.drawEllipse(at(0.36, 0.36), W * 0.05, H * 0.14);
            p.drawEllipse(at(0.64, 0.36), W * 0.05, H * 0.14);
        } else {
            QPainterPath hair;
            hair.moveTo(at(0.36, 0.4));
            hair.cubicTo(at(0.34, 0.2), at(0.66, 0.2), at(0.64, 0.4));
            hair.cubicTo(at(0.6, 0.3), at(0.4, 0.3), at(0.36, 0.4));
            p.drawPath(hair);
        }
        // Hollow eyes that seem to follow.
        p.setBrush(QColor(20, 10, 8));
        p.drawEllipse(at(0.45, 0.39), W * 0.03, H * 0.015);
        p.drawEllipse(at(0.55, 0.39), W * 0.03, H * 0.015);
        p.setBrush(QColor(220, 200, 160));
        p.drawEllipse(at(0.455, 0.39), W * 0.008, W * 0.008);
        p.drawEllipse(at(0.555, 0.39), W * 0.008, W * 0.008);
        if (gentleman || kind == 0) {  // moustache
            p.setBrush(QColor(26, 18, 12));
            p.drawEllipse(at(0.47, 0.46), W * 0.04, H * 0.012);
            p.drawEllipse(at(0.53, 0.46), W * 0.04, H * 0.012);
        }
    }
    // Dust and a web of cracks in the varnish.
    Rng rng(seed);
    // The haze is noise running from fully transparent to a pale dust colour. It is laid over the
    // whole picture at the dust opacity, so the default of 0.4 shows it at 40%.
    QImage haze = noiseImage(in.size().toSize(), 12, 4, seed, QColor(0, 0, 0, 0), QColor(150, 140, 120, 255), 1.5f);
    p.setOpacity(dust);
    p.drawImage(in.topLeft(), haze);
    p.setOpacity(1);
    p.setPen(QPen(QColor(0, 0, 0, 90), 0.8));
    // There are 24 cracks, each a chain of four short segments. Each step moves at most 6% of the
    // width and 6% of the height.
    for (int i = 0; i < 24; ++i) {
        QPointF a = at(rng.uniform(), rng.uniform());
        for (int s = 0; s < 4; ++s) {
            const QPointF b = a + QPointF(rng.range(-0.06, 0.06) * W, rng.range(-0.06, 0.06) * H);
            p.drawLine(a, b);
            a = b;
        }
    }
    // The image is returned without Canvas::done, so no filter, vignette or grain is applied here.
    return c.take();
}

QImage trophyHead(QSize size, int kind, std::uint32_t seed) {
    Canvas c(size);
    QPainter& p = c.p;
    const qreal W = size.width(), H = size.height();
    auto at = [&](qreal x, qreal y) { return QPointF(x * W, y * H); };
    // The plaque.
    QPainterPath plaque;
    plaque.moveTo(at(0.3, 0.5));
    plaque.cubicTo(at(0.3, 0.85), at(0.5, 0.95), at(0.5, 0.98));
    plaque.cubicTo(at(0.5, 0.95), at(0.7, 0.85), at(0.7, 0.5));
    plaque.closeSubpath();
    // part("plaque") and part("fur") take separate seeds by name from the one seed, so the two
    // textures differ.
    const Seeds part(seed);
    textured(p, plaque, QColor(30, 16, 8), QColor(80, 46, 22), 6, part("plaque"), 1.5f);
    // Kinds above 1 all share the grey fur.
    const QColor fur = kind == 0 ? QColor(92, 64, 40) : kind == 1 ? QColor(54, 44, 36) : QColor(80, 80, 84);
    if (kind == 0) {  // antlers
        for (int side = -1; side <= 1; side += 2) {
            QPointF a = at(0.5 + side * 0.1, 0.42);
            // On the right side (side 1), the first segment leans 0.5 radian inward and each later
            // one turns 0.28 radian outward. That gives angles of 0.5, 0.22, -0.06, -0.34 and
            // -0.62 radian from upright, a curve that sweeps outward, and the left side mirrors
            // it. Each segment also sprouts a tine turned 0.9 radian further out.
            qreal angle = kPi / 2 + side * 0.5;
            for (int s = 0; s < 5; ++s) {
                const QPointF b = a + QPointF(std::cos(angle), -std::sin(angle)) * H * 0.1;
                stroke(p, a, b, W * 0.03 - s * 1.5, W * 0.025 - s * 1.5, QColor(150, 130, 100));
                const qreal ta = angle - side * 0.9;
                stroke(p, b, b + QPointF(std::cos(ta), -std::sin(ta)) * H * 0.07, W * 0.015, 1.5,
                       QColor(150, 130, 100));
                a = b;
                angle -= side * 0.28;
            }
        }
    }
    QPainterPath head;
    // Kind 0 is the stag's long head with ears, kind 1 is the boar's round head and snout, and any
    // other kind gets the wolf's pointed shape.
    if (kind == 0) {
        head.moveTo(at(0.38, 0.42));
        head.cubicTo(at(0.36, 0.6), at(0.44, 0.8), at(0.5, 0.86));
        head.cubicTo(at(0.56, 0.8), at(0.64, 0.6), at(0.62, 0.42));
        head.cubicTo(at(0.56, 0.36), at(0.44, 0.36), at(0.38, 0.42));
        head.addEllipse(at(0.32, 0.4), W * 0.07, H * 0.035);  // ears
        head.addEllipse(at(0.68, 0.4), W * 0.07, H * 0.035);
    } else if (kind == 1) {
        head.addEllipse(at(0.5, 0.58), W * 0.17, H * 0.2);
        head.addEllipse(at(0.5, 0.74), W * 0.1, H * 0.12);
        head.addEllipse(at(0.36, 0.42), W * 0.05, H * 0.06);
        head.addEllipse(at(0.64, 0.42), W * 0.05, H * 0.06);
    } else {
        head.moveTo(at(0.32, 0.36));
        head.lineTo(at(0.38, 0.5));
        head.cubicTo(at(0.4, 0.7), at(0.46, 0.86), at(0.5, 0.88));
        head.cubicTo(at(0.54, 0.86), at(0.6, 0.7), at(0.62, 0.5));
        head.lineTo(at(0.68, 0.36));
        head.lineTo(at(0.58, 0.46));
        head.lineTo(at(0.42, 0.46));
        head.closeSubpath();
    }
    // simplified() merges the ears into the head, so the texture fills one outline.
    head = head.simplified();
    // The texture runs from a darker shade, at 0.4 of the fur colour, up to the fur colour itself.
    textured(p, head, shade(fur, 0.4), fur, 4, part("fur"), 1.6f);
    p.setPen(Qt::NoPen);
    // Glass eyes catch the light.
    p.setBrush(QColor(8, 6, 4));
    p.drawEllipse(at(0.43, 0.55), W * 0.025, W * 0.025);
    p.drawEllipse(at(0.57, 0.55), W * 0.025, W * 0.025);
    p.setBrush(QColor(230, 220, 180));
    p.drawEllipse(at(0.435, 0.545), W * 0.008, W * 0.008);
    p.drawEllipse(at(0.575, 0.545), W * 0.008, W * 0.008);
    // Kind 1 gets tusks, kind 2 bared teeth, and every other kind a small nose.
    if (kind == 1) {  // tusks and snout
        p.setBrush(QColor(20, 14, 12));
        p.drawEllipse(at(0.5, 0.8), W * 0.07, H * 0.05);
        p.setPen(QPen(QColor(220, 210, 180), W * 0.02, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(at(0.42, 0.78), at(0.38, 0.68));
        p.drawLine(at(0.58, 0.78), at(0.62, 0.68));
    } else if (kind == 2) {  // bared teeth
        p.setBrush(QColor(40, 10, 10));
        p.drawEllipse(at(0.5, 0.8), W * 0.06, H * 0.04);
        p.setPen(QPen(QColor(230, 220, 200), 1.5));
        for (int i = 0; i < 4; ++i) p.drawLine(at(0.46 + i * 0.027, 0.78), at(0.465 + i * 0.027, 0.81));
    } else {
        p.setBrush(QColor(16, 10, 8));
        p.drawEllipse(at(0.5, 0.84), W * 0.04, H * 0.025);
    }
    return c.take();
}

void statue(QPainter& p, QPointF base, qreal h, int kind, std::uint32_t seed) {
    const PainterStateGuard guard(p);
    p.translate(base);
    // Shapes are in units of a hundredth of h and stand on base. The pedestal is 14 units tall,
    // and the figures rise to about 100.
    p.scale(h / 100, h / 100);
    QPainterPath s;
    s.addRect(QRectF(-22, -14, 44, 14));  // pedestal
    // Kind 0 is the mourner, kind 1 the gargoyle, and any other kind the angel.
    if (kind == 0) {                      // hooded mourner, head bowed
        s.moveTo(-18, -14);
        s.cubicTo(-20, -50, -16, -74, -10, -86);
        s.cubicTo(-4, -100, 12, -98, 14, -84);
        s.cubicTo(18, -70, 20, -40, 18, -14);
        s.closeSubpath();
    } else if (kind == 1) {  // gargoyle crouching, wings raised, horns
        s.moveTo(-16, -14);
        s.cubicTo(-20, -30, -14, -44, -6, -50);
        s.lineTo(-30, -80);
        s.lineTo(-20, -56);
        s.lineTo(-34, -60);
        s.lineTo(-10, -44);
        s.lineTo(-8, -58);
        s.lineTo(-12, -70);
        s.lineTo(-2, -62);
        s.lineTo(6, -70);
        s.lineTo(4, -58);
        s.lineTo(10, -44);
        s.lineTo(34, -60);
        s.lineTo(20, -56);
        s.lineTo(30, -80);
        s.lineTo(6, -50);
        s.cubicTo(14, -44, 20, -30, 16, -14);
        s.closeSubpath();
    } else {  // angel with spread wings and lowered sword
        s.moveTo(-10, -14);
        s.lineTo(-8, -62);
        s.lineTo(-40, -96);
        s.lineTo(-30, -70);
        s.lineTo(-44, -78);
        s.lineTo(-8, -64);
        s.addEllipse(QPointF(0, -74), 7, 8);
        s.moveTo(8, -64);
        s.lineTo(44, -78);
        s.lineTo(30, -70);
        s.lineTo(40, -96);
        s.lineTo(8, -62);
        s.lineTo(10, -14);
        s.closeSubpath();
        s.addRect(QRectF(-2, -40, 4, 30));
    }
    // Winding fill with simplified() merges the pedestal, wings, head and sword into one outline
    // for the texture.
    s.setFillRule(Qt::WindingFill);
    s = s.simplified();
    textured(p, s, QColor(30, 32, 34), QColor(104, 108, 108), 5, seed, 1.6f);
    // The clip is set to the figure so the shading lights only the stone. The gradient gives a
    // pale cool edge on the left, stays clear through the middle and darkens on the right. The
    // clip lasts until the guard ends.
    p.setClipPath(s);
    QLinearGradient g(QPointF(-30, 0), QPointF(30, 0));
    g.setColorAt(0, QColor(190, 210, 220, 80));
    g.setColorAt(0.4, QColor(0, 0, 0, 0));
    g.setColorAt(1, QColor(0, 0, 0, 170));
    p.fillRect(s.boundingRect(), g);
    if (kind == 1) {  // glinting eyes
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 220));
        p.drawEllipse(QPointF(-4, -56), 2.5, 1.5);
        p.drawEllipse(QPointF(4, -56), 2.5, 1.5);
    }
}

}  // namespace paint
