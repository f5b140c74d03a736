// The hero's portrait in all its moods, the three monsters and the icon.
#include "Scenes.h"

#include "paint/Kit.h"
#include "paint/Nature.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

using namespace paint;

namespace scenes {

namespace {

// Every face frame is painted at this size; face() also sizes its background rectangle from it.
constexpr QSize kPortrait{329, 481};
constexpr qreal kPi = 3.14159265358979;

// Everything that changes between the portrait's frames.
struct Expression {
    // Both are scaled in eye(): the pupils move up to 11 pixels sideways and 6 up or down.
    qreal lookX = 0, lookY = 0;  // where the pupils go, -1 .. 1
    // ry in eye() is 15 × lid + 1, so 1 gives 16 and a shut 0 still leaves 1; values over 1 (Gasp,
    // scare, madman) stretch the eye past its rest size.
    qreal lid = 1.0;             // 1 wide open, 0 shut
    // In brow(), 1 lifts the brows to 32 pixels above the eye's centre; each 0.1 more raises them
    // 1 pixel and pulls the inner end up a further 0.8.
    qreal brow = 1.0;            // how far the brows are raised
    // Sets the mouth's height as 4 + mouth × 18, so 0.3 gives 9.4 pixels; scream ignores it and
    // uses 46.
    qreal mouth = 0.3;           // how far the mouth hangs open
    qreal tilt = 0;              // head roll in degrees
    qreal pupil = 1.0;           // pupil size; fear shrinks it
    // The face draws at most seven beads, however large this is.
    int sweat = 1;               // beads of sweat
    bool twitch = false;         // left eye squeezed, mouth corner jerked
    bool scream = false;
    // Also makes the face mad: in eye() the pupils cross and differ in size, and in brow() the
    // brow ends swap.
    bool grin = false;  // the madman's
    bool hairOnEnd = false;
    QColor backdrop{18, 24, 34};
    QColor light{170, 190, 210};  // the colour of the light on the face
};

// Paints one eye centred on c: the hollow under it, the white, then iris, pupil, glint and veins
// clipped to the white, then the lid lines; left picks which eye the twitch and the madness act
// on.
void eye(QPainter& p, QPointF c, const Expression& e, bool left, bool mad) {
    // A twitch squeezes only the left eye to 0.35, giving ry 6.25 against the usual 16.
    const qreal lid = e.twitch && left ? 0.35 : e.lid;
    const qreal rx = 24, ry = 15 * lid + 1;
    // Dark hollow under the eye.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 40, 40, 90));
    p.drawEllipse(c + QPointF(0, 10), rx * 1.05, 12);
    QPainterPath white;
    white.addEllipse(c, rx, ry);
    p.setBrush(QColor(230, 224, 208));
    p.drawPath(white);
    {
        const PainterStateGuard guard(p);
        p.setClipPath(white);
        // The madman's left iris shrinks from 10 to 7 while his right pupil grows by 1.8.
        const qreal irisR = mad && left ? 7 : 10;
        // For the madman the left eye moves 5 pixels right and the right eye 6 left, both towards
        // the nose, so he looks cross-eyed whatever lookX says.
        const QPointF look = c + QPointF(e.lookX * 11 + (mad ? (left ? 5 : -6) : 0), e.lookY * 6);
        QRadialGradient iris(look, irisR);
        iris.setColorAt(0, QColor(60, 90, 60));
        iris.setColorAt(1, QColor(40, 50, 30));
        p.setBrush(iris);
        p.drawEllipse(look, irisR, irisR);
        p.setBrush(QColor(6, 6, 6));
        // At the calm 1.0 the pupil's radius is 4.2; the scare's 0.45 brings it down to about 1.9.
        const qreal pupil = 4.2 * e.pupil * (mad && !left ? 1.8 : 1.0);
        p.drawEllipse(look, pupil, pupil);
        p.setBrush(QColor(255, 255, 255, 220));
        p.drawEllipse(look + QPointF(-3, -3), 2.2, 2.2);
        // Red veins of a sleepless night.
        p.setPen(QPen(QColor(180, 40, 40, 120), 0.8));
        p.drawLine(c + QPointF(-rx, 0), c + QPointF(-rx * 0.5, 3));
        p.drawLine(c + QPointF(rx, 1), c + QPointF(rx * 0.55, -2));
    }
    // Lids.
    p.setPen(QPen(QColor(60, 30, 24), 2.4));
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree from three o'clock, anticlockwise: the upper lid
    // runs 10° to 170° over the top of the eye, the fainter lower one 200° to 340° under it.
    p.drawArc(QRectF(c.x() - rx, c.y() - ry, rx * 2, ry * 2), 10 * 16, 160 * 16);
    p.setPen(QPen(QColor(90, 50, 40, 150), 1.2));
    p.drawArc(QRectF(c.x() - rx, c.y() - ry, rx * 2, ry * 2), 200 * 16, 140 * 16);
    // Three short creases fan out past the outer corner of the squeezed left eye.
    if (e.twitch && left) {
        p.setPen(QPen(QColor(90, 50, 40, 170), 1.2));
        for (int i = 0; i < 3; ++i) p.drawLine(c + QPointF(rx + 2, -4 + i * 5), c + QPointF(rx + 10, -7 + i * 7));
    }
}

// Paints one brow as two strokes through a raised middle point, from its inner end by the nose to
// its outer end.
void brow(QPainter& p, QPointF c, const Expression& e, bool left) {
    const qreal side = left ? -1 : 1;
    // With brow 1 raise is 32, so the inner end sits 40 above c and the outer 26; the scare's 2.0
    // gives 42, with 58 and 36.
    const qreal raise = 22 + 10 * e.brow;
    // Fear pulls the inner ends up.
    QPointF inner = c + QPointF(-side * 18, -raise - 8 * e.brow);
    QPointF outer = c + QPointF(side * 26, -raise + 6);
    if (e.twitch && left) inner += QPointF(0, 10), outer += QPointF(0, 6);
    // The grin swaps the ends and drops the new inner end 10 pixels, so the brows slant the other
    // way from the fearful ones.
    if (e.grin) std::swap(inner, outer), inner.setY(inner.y() + 10);
    stroke(p, inner, (inner + outer) / 2 + QPointF(0, -4), 8, 7, QColor(40, 26, 16));
    stroke(p, (inner + outer) / 2 + QPointF(0, -4), outer, 7, 3, QColor(40, 26, 16));
}

void mouth(QPainter& p, QPointF c, const Expression& e) {
    const PainterStateGuard guard(p);
    // The grin draws its own shape and returns early, so scream, mouth and twitch have no effect
    // when grin is set.
    if (e.grin) {
        // A wide, wrong grin, every tooth showing.
        QPainterPath m;
        m.moveTo(c + QPointF(-44, -14));
        m.cubicTo(c + QPointF(-20, 18), c + QPointF(20, 18), c + QPointF(46, -18));
        m.cubicTo(c + QPointF(24, 4), c + QPointF(-22, 4), c + QPointF(-44, -14));
        p.setPen(QPen(QColor(60, 20, 20), 2));
        p.setBrush(QColor(30, 6, 6));
        p.drawPath(m);
        p.setClipPath(m);
        p.setPen(QPen(QColor(60, 50, 30), 1));
        p.setBrush(QColor(226, 214, 170));
        // Eleven teeth, 8 pixels wide, side by side from 44 left of c to 44 right, all clipped to
        // the grin's outline.
        for (int i = -5; i <= 5; ++i) p.drawRect(QRectF(c.x() + i * 8 - 4, c.y() - 20, 8, 24));
        return;
    }
    const qreal open = e.scream ? 1.0 : e.mouth;
    // Calm (mouth 0.3): width 26, height 4 + 0.3 × 18 = 9.4. Scream: width 30, height 4 + 1.0 × 42
    // = 46.
    const qreal w = e.scream ? 30 : 26, h = 4 + open * (e.scream ? 42 : 18);
    // The twitch lifts the right corner by 8 pixels and its control point by 4.
    const QPointF jerk = e.twitch ? QPointF(0, -4) : QPointF(0, 0);
    QPainterPath m;
    m.moveTo(c + QPointF(-w, 0));
    m.cubicTo(c + QPointF(-w * 0.6, -h * 0.5), c + QPointF(w * 0.6, -h * 0.5) + jerk, c + QPointF(w, 0) + jerk * 2);
    m.cubicTo(c + QPointF(w * 0.8, h), c + QPointF(-w * 0.8, h), c + QPointF(-w, 0));
    p.setPen(QPen(QColor(110, 50, 46), 2.5));
    p.setBrush(QColor(28, 6, 6));
    p.drawPath(m);
    p.setClipPath(m);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 210, 180));
    // The upper teeth are a 6-pixel band across the mouth, clipped to it so they follow its curve.
    p.drawRect(QRectF(c.x() - w * 0.6, c.y() - h * 0.4, w * 1.2, 6));  // upper teeth
    if (e.scream) {
        p.setBrush(QColor(140, 40, 40));
        p.drawEllipse(c + QPointF(0, h * 0.55), w * 0.5, h * 0.25);  // tongue
    }
}

// A drop with its point s × 1.4 above at and its round end at at, with a glint; s is the size in
// pixels.
void sweatDrop(QPainter& p, QPointF at, qreal s) {
    QPainterPath d;
    d.moveTo(at + QPointF(0, -s * 1.4));
    d.cubicTo(at + QPointF(s * 0.9, 0), at + QPointF(s * 0.8, s), at);
    d.cubicTo(at + QPointF(-s * 0.8, s), at + QPointF(-s * 0.9, 0), at + QPointF(0, -s * 1.4));
    p.setPen(QPen(QColor(120, 140, 160, 200), 1));
    p.setBrush(QColor(200, 220, 235, 170));
    p.drawPath(d);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawEllipse(at + QPointF(-s * 0.25, -s * 0.1), s * 0.2, s * 0.3);
}

// Paints the whole portrait in order: backdrop, coat and shirt, then the head turned by tilt
// (neck, ears, skin, stubble, shadow, hair, brows, eyes, nose, mouth, sweat), all from the one
// Expression; seed picks the textures, fog and hair.
QImage face(const Expression& e, std::uint32_t seed) {
    const Seeds part(seed);
    Canvas c(kPortrait, Qt::black);
    QPainter& p = c.p;
    const QRectF all(QPointF(0, 0), QSizeF(kPortrait));
    // Backdrop lit from the upper left: twice the backdrop colour at the centre, falling to 0.3 of
    // it at radius 420.
    QRadialGradient bg(QPointF(100, 150), 420);
    bg.setColorAt(0, shade(e.backdrop, 2.0));
    bg.setColorAt(1, shade(e.backdrop, 0.3));
    p.fillRect(all, bg);
    fog(p, QRectF(-20, 220, 370, 280), shade(e.backdrop, 3.0), 0.35f, 40, part("backdrop"));

    // Shoulders in a worn leather coat, an open shirt.
    QPainterPath coat;
    // The coat and shirt are drawn before the rotation, so tilt turns the head and neck but not
    // the shoulders.
    coat.moveTo(0, 481);
    coat.cubicTo(10, 420, 60, 392, 120, 380);
    coat.lineTo(164, 420);
    coat.lineTo(208, 380);
    coat.cubicTo(270, 392, 320, 420, 329, 481);
    coat.closeSubpath();
    textured(p, coat, QColor(26, 18, 12), QColor(80, 54, 34), 8, part("coat"), 1.4f);
    QPolygonF shirt;
    shirt << QPointF(124, 380) << QPointF(164, 470) << QPointF(204, 380);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 140, 120));
    p.drawPolygon(shirt);

    {
        const PainterStateGuard guard(p);
        // Translating there and back rotates about (164, 330), low on the face's middle near the
        // chin, so the head rolls round its neck.
        p.translate(164, 330);
        p.rotate(e.tilt);
        p.translate(-164, -330);
        const QColor skin(206, 168, 136);
        // Neck.
        QLinearGradient neck(QPointF(128, 0), QPointF(200, 0));
        neck.setColorAt(0, shade(skin, 0.7));
        neck.setColorAt(1, shade(skin, 0.35));
        p.setBrush(neck);
        p.drawRect(QRectF(132, 300, 66, 110));
        // Ears, then the head.
        p.setBrush(shade(skin, 0.7));
        p.drawEllipse(QPointF(78, 232), 13, 24);
        p.drawEllipse(QPointF(250, 232), 13, 24);
        // The head runs from 100 at the crown to about 356 under the chin and from x 78 to 252,
        // centred on 164.
        QPainterPath head;
        head.moveTo(164, 100);
        head.cubicTo(225, 100, 252, 150, 250, 220);
        head.cubicTo(250, 290, 222, 330, 190, 350);
        head.cubicTo(175, 358, 153, 358, 138, 350);
        head.cubicTo(106, 330, 78, 290, 78, 220);
        head.cubicTo(76, 150, 103, 100, 164, 100);
        QRadialGradient skinLight(QPointF(130, 190), 190);
        skinLight.setColorAt(0, mix(skin, e.light, 0.25));
        skinLight.setColorAt(0.6, skin);
        skinLight.setColorAt(1, shade(skin, 0.45));
        p.setBrush(skinLight);
        p.drawPath(head);
        // One stream serves the stubble and then the hair strands; the stubble always draws 1,800
        // numbers, skipped dots included, so changing its count moves every strand.
        Rng rng(part("stubble and hair"));
        {
            const PainterStateGuard guard(p);
            p.setClipPath(head);
            // Sickly pallor of fear, stubble on the jaw.
            p.fillRect(QRectF(60, 90, 210, 280), QColor(120, 160, 120, 40));
            p.setBrush(QColor(50, 36, 30, 120));
            // 900 tries over the lower face (y 270 to 360), left out near the middle above y 315,
            // where the lips are; the head's clip trims the rest.
            for (int i = 0; i < 900; ++i) {
                const QPointF s(rng.range(80, 250), rng.range(270, 360));
                if (std::abs(s.x() - 164) < 34 && s.y() < 315) continue;  // not on the lips
                p.drawEllipse(s, 0.9, 0.9);
            }
            // Shadow on the side away from the light.
            QLinearGradient side(QPointF(160, 0), QPointF(252, 0));
            side.setColorAt(0, QColor(0, 0, 0, 0));
            side.setColorAt(1, QColor(0, 0, 0, 130));
            p.fillRect(QRectF(150, 90, 110, 280), side);
        }

        // Hair: a dark, sweat-damp mop; standing on end in terror.
        QPainterPath hair;
        hair.moveTo(76, 210);
        hair.cubicTo(60, 120, 120, 70, 170, 78);
        hair.cubicTo(230, 80, 268, 130, 252, 212);
        hair.cubicTo(238, 160, 210, 140, 170, 146);
        hair.cubicTo(130, 140, 100, 160, 76, 210);
        textured(p, hair, QColor(16, 10, 6), QColor(60, 40, 24), 5, part("hair"), 1.6f);
        for (int i = 0; i < 60; ++i) {
            const qreal t = rng.uniform();
            // t spreads the roots from x 80 to 250 along an arch: t 0.5 gives (165, 100) at the
            // crown, t 0 gives (80, 145).
            const QPointF root(80 + t * 170, 100 + std::abs(t - 0.5) * 90);
            // Standing on end, each strand rises 30 to 70 pixels; otherwise it hangs 10 to 40
            // down, or about half a time lifts to 0.6 of that.
            const QPointF tip =
                e.hairOnEnd ? root + QPointF(rng.range(-20, 20), -rng.range(30, 70))
                            : root + QPointF(rng.range(-14, 14), rng.range(10, 40) * (rng.chance(0.5) ? 1 : -0.6));
            stroke(p, root, tip, 3.5, 0.8, QColor(34, 22, 12));
        }

        // The features.
        const bool mad = e.grin;
        // The brows are drawn first so the eye's hollow, white and lids lie over the ends of the
        // brows.
        brow(p, QPointF(124, 214), e, true);
        brow(p, QPointF(204, 214), e, false);
        eye(p, QPointF(124, 214), e, true, mad);
        eye(p, QPointF(204, 214), e, false, mad);
        // Nose.
        p.setPen(QPen(shade(skin, 0.5), 2.4));
        p.setBrush(Qt::NoBrush);
        QPainterPath nose;
        nose.moveTo(170, 222);
        nose.cubicTo(176, 250, 184, 264, 174, 276);
        p.drawPath(nose);
        p.setPen(Qt::NoPen);
        p.setBrush(shade(skin, 0.4));
        p.drawEllipse(QPointF(152, 276), 6, 3.5);
        p.drawEllipse(QPointF(176, 276), 6, 3.5);
        mouth(p, QPointF(164, 306), e);
        // Cold sweat on the brow and temples.
        const QPointF beads[] = {{110, 150}, {218, 160}, {90, 250}, {238, 262}, {150, 140}, {200, 130}, {96, 300}};
        // Beads are taken in list order, up to seven; each portrait look's seed moves them all
        // down by 0 to 12 pixels, and their size cycles through 5, 6 and 7.
        for (int i = 0; i < std::min<int>(e.sweat, static_cast<int>(std::size(beads))); ++i)
            sweatDrop(p, beads[i] + QPointF(0, (seed % 7) * 2), 5 + (i % 3));
    }
    // The 0.7 here is the same argument the rooms give as kIndoorVignette, 0.6.
    return c.done(part("finish"), 0.7);
}

}  // namespace

QImage portrait(Look look) {
    // Starts from the calm defaults; each case changes only the fields it names.
    Expression e;
    switch (look) {
        case Look::Calm:
            break;
        case Look::GlanceLeft:
            e.lookX = -1, e.sweat = 2;
            break;
        case Look::GlanceRight:
            e.lookX = 1, e.tilt = 3, e.sweat = 2;
            break;
        case Look::GlanceUp:
            e.lookY = -1, e.brow = 1.4, e.mouth = 0.5;
            break;
        case Look::Blink:
            e.lid = 0.08, e.brow = 0.7, e.sweat = 3;
            break;
        case Look::Twitch:
            e.twitch = true, e.lookX = 0.4, e.sweat = 2;
            break;
        case Look::Sweat:
            e.sweat = 7, e.lookY = 0.4, e.brow = 1.2;
            break;
        case Look::Gasp:
            // lid 1.15 opens the eyes wider than rest (ry 18.25), and pupil 0.6 shrinks them.
            e.mouth = 1.0, e.brow = 1.6, e.pupil = 0.6, e.lid = 1.15;
            break;
        case Look::Flinch:
            e.tilt = -7, e.lookX = -0.8, e.lid = 0.55, e.brow = 1.3, e.sweat = 3;
            break;
    }
    // Each look gets its own seed, so the grain and sweat offsets differ a little from frame to
    // frame.
    return face(e, Seeds("portrait")("look", static_cast<int>(look)));
}

QImage scare() {
    Expression e;
    e.scream = true;
    e.hairOnEnd = true;
    e.brow = 2.0;
    e.lid = 1.3;
    e.pupil = 0.45;
    e.sweat = 7;
    e.backdrop = QColor(90, 8, 8);
    e.light = QColor(255, 120, 100);
    // The face is made first and then taken into a new Canvas, so the hand is painted over the
    // finished portrait.
    Canvas c(face(e, Seeds("scare")("face")));
    QPainter& p = c.p;
    // Something's clawed hand reaches in over his shoulder.
    QPainterPath hand;
    hand.moveTo(329, 300);
    hand.cubicTo(290, 300, 270, 320, 262, 346);
    // Four claws, each starting 14 pixels right and 6 lower than the last; the first runs from
    // (262, 340) down to (232, 380), across to (242, 384) and back up to (270, 350).
    for (int f = 0; f < 4; ++f) {
        const QPointF base(262 + f * 14, 340 + f * 6);
        hand.lineTo(base + QPointF(-30 + f * 4, 40 + f * 6));
        hand.lineTo(base + QPointF(-20 + f * 4, 44 + f * 6));
        hand.lineTo(base + QPointF(8, 10));
    }
    hand.lineTo(329, 420);
    hand.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 6, 6));
    p.drawPath(hand);
    return c.take();
}

QImage startled() {
    // The scare for a player who asked for calmer ones: no scream, no claw,
    // no red; the hero caught by a sound in the dark, eyes and brows up,
    // breath held, lit no brighter than his everyday frames.
    Expression e;
    e.brow = 1.8;
    e.lid = 1.2;
    e.pupil = 0.6;
    e.mouth = 0.55;
    e.tilt = -4;
    e.lookX = 0.5;
    e.sweat = 5;
    e.backdrop = QColor(10, 12, 20);
    e.light = QColor(120, 135, 160);
    Canvas c(face(e, Seeds("startled")("face")));
    QPainter& p = c.p;
    // The dark closes in round the face.
    QRadialGradient dark(QPointF(164, 230), 260);
    dark.setColorAt(0, QColor(0, 0, 0, 0));
    dark.setColorAt(0.45, QColor(0, 0, 0, 40));
    dark.setColorAt(1, QColor(0, 0, 0, 200));
    p.fillRect(QRectF(QPointF(0, 0), QSizeF(kPortrait)), dark);
    return c.take();
}

QImage madman() {
    Expression e;
    e.grin = true;
    e.hairOnEnd = true;
    e.tilt = 9;
    e.lid = 1.2;
    e.sweat = 4;
    e.backdrop = QColor(20, 40, 16);
    e.light = QColor(170, 230, 120);
    return face(e, Seeds("madman")("face"));
}

// Built with no random draws except the mist, whose seed is fixed, so it gives the same picture on
// every call.
QImage ghost() {
    Canvas c({300, 375});
    QPainter& p = c.p;
    // The hanged monk come back: a hooded shape of pale light that frays to nothing.
    QPainterPath body;
    body.moveTo(150, 20);
    body.cubicTo(196, 24, 214, 70, 208, 112);
    body.cubicTo(240, 140, 262, 200, 270, 236);  // reaching sleeve
    body.lineTo(236, 250);
    body.cubicTo(226, 230, 214, 210, 206, 200);
    body.cubicTo(212, 260, 230, 320, 210, 370);
    body.cubicTo(190, 340, 176, 372, 150, 350);
    body.cubicTo(126, 372, 110, 340, 90, 370);
    body.cubicTo(70, 320, 88, 260, 94, 200);
    body.cubicTo(86, 210, 74, 230, 64, 250);
    body.lineTo(30, 236);
    body.cubicTo(38, 200, 60, 140, 92, 112);
    body.cubicTo(86, 70, 104, 24, 150, 20);
    // The glow is a second canvas of the same size; the body is filled there, blurred and laid
    // down first, so the halo lies behind the sharp body drawn next.
    Canvas halo(designSize(c.image));
    halo.p.setPen(Qt::NoPen);
    halo.p.setBrush(QColor(160, 230, 230, 200));
    halo.p.drawPath(body);
    QImage glowLayer = halo.take();
    blur(glowLayer, 18);
    p.drawImage(0, 0, glowLayer);
    // Alpha falls from 235 at the hood to 0 at the bottom edge, 375, so the hem fades away into
    // the mist.
    QLinearGradient fade(QPointF(0, 40), QPointF(0, 375));
    fade.setColorAt(0, QColor(200, 240, 236, 235));
    fade.setColorAt(0.6, QColor(150, 210, 210, 190));
    fade.setColorAt(1, QColor(120, 190, 200, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(fade);
    p.drawPath(body);
    // Folds of the robe, and the noose still round the neck.
    p.setPen(QPen(QColor(80, 140, 150, 150), 2));
    for (int i = 0; i < 4; ++i) p.drawLine(QPointF(120 + i * 20, 170), QPointF(110 + i * 26, 330));
    p.setPen(QPen(QColor(90, 80, 60, 220), 5));
    p.drawLine(QPointF(112, 124), QPointF(190, 120));
    p.drawLine(QPointF(176, 120), QPointF(170, 170));
    // The dark of the hood, and the eyes burning in it.
    QPainterPath hood;
    hood.moveTo(150, 44);
    hood.cubicTo(182, 48, 190, 80, 184, 110);
    hood.cubicTo(166, 120, 134, 120, 116, 110);
    hood.cubicTo(110, 80, 118, 48, 150, 44);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 30, 34, 250));
    p.drawPath(hood);
    for (const QPointF& eye : {QPointF(136, 82), QPointF(164, 82)}) {
        glow(p, eye, 16, QColor(180, 255, 240, 200));
        p.setBrush(QColor(240, 255, 250));
        p.drawEllipse(eye, 5, 3);
    }
    // Hands held out, bony.
    for (const QPointF& h : {QPointF(253, 246), QPointF(47, 246)}) {
        p.setBrush(QColor(210, 240, 236, 220));
        p.drawEllipse(h, 10, 14);
        p.setPen(QPen(QColor(210, 240, 236, 220), 3, Qt::SolidLine, Qt::RoundCap));
        for (int f = -1; f <= 1; ++f) p.drawLine(h + QPointF(f * 5, 10), h + QPointF(f * 7, 26));
        p.setPen(Qt::NoPen);
    }
    // Mist at the hem.
    Canvas mist(designSize(c.image));
    fog(mist.p, QRectF(0, 250, 300, 125), QColor(170, 230, 230), 0.9f, 30, Seeds("ghost")("mist"));
    p.drawImage(0, 0, mist.take());
    return c.take();
}

QImage wizard() {
    const Seeds seed("wizard");
    Canvas c({132, 226});
    QPainter& p = c.p;
    // The red robe with its tall hood, sleeves raised to cast.
    QPainterPath robe;
    robe.moveTo(66, 2);
    robe.cubicTo(80, 20, 92, 40, 92, 62);
    robe.cubicTo(110, 70, 124, 50, 128, 28);  // raised right sleeve
    robe.lineTo(131, 60);
    robe.cubicTo(124, 80, 108, 92, 98, 94);
    robe.cubicTo(104, 140, 116, 190, 124, 224);
    robe.lineTo(8, 224);
    robe.cubicTo(16, 190, 28, 140, 34, 94);
    robe.cubicTo(24, 92, 8, 80, 1, 60);
    robe.lineTo(4, 28);
    robe.cubicTo(8, 50, 22, 70, 40, 62);
    robe.cubicTo(40, 40, 52, 20, 66, 2);
    QLinearGradient red(QPointF(0, 0), QPointF(132, 0));
    red.setColorAt(0, QColor(190, 30, 26));
    red.setColorAt(0.5, QColor(150, 16, 16));
    red.setColorAt(1, QColor(70, 6, 8));
    p.setPen(QPen(QColor(40, 0, 0), 1.5));
    p.setBrush(red);
    p.drawPath(robe);
    {
        const PainterStateGuard guard(p);
        p.setClipPath(robe);
        // Drawn inside the robe's clip with a transparent first colour, so only the darker grain
        // shows over the red.
        textured(p, robe, QColor(0, 0, 0, 0), QColor(0, 0, 0, 90), 4, seed("robe"));
        // Drawn all over with signs: a pentagram, moons, runes.
        p.setPen(QPen(QColor(240, 200, 80), 1.4));
        p.setBrush(Qt::NoBrush);
        const QPointF star(66, 150);
        QPolygonF pent;
        for (int i = 0; i < 5; ++i) {
            // Starting at the top (−π/2) and stepping 144° each time joins every second point of a
            // pentagon, which traces the star; the first point is added again to close it.
            const qreal a = -kPi / 2 + i * 4 * kPi / 5;
            pent << star + QPointF(std::cos(a), std::sin(a)) * 18;
        }
        pent << pent.first();
        p.drawPolyline(pent);
        p.drawEllipse(star, 20, 20);
        Rng rng(seed("runes"));
        for (int i = 0; i < 18; ++i) {
            const QPointF at(rng.range(20, 112), rng.range(100, 215));
            // Runes within 26 pixels of the star's centre are skipped so they stay clear of its
            // circle of radius 20; skipped runes still take up their draws.
            if (std::hypot(at.x() - star.x(), at.y() - star.y()) < 26) continue;
            QPolygonF rune;
            rune << at << at + QPointF(rng.range(-5, 5), rng.range(-7, -3))
                 << at + QPointF(rng.range(-5, 5), rng.range(-10, -6));
            p.drawPolyline(rune);
            if (i % 4 == 0) p.drawArc(QRectF(at.x() - 4, at.y() - 4, 8, 8), 40 * 16, 260 * 16);
        }
    }
    // A grey beard out of the hood's dark, eyes on fire.
    QPainterPath face;
    face.addEllipse(QPointF(66, 52), 17, 20);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(8, 4, 4));
    p.drawPath(face);
    QPainterPath beard;
    beard.moveTo(54, 58);
    beard.cubicTo(56, 84, 62, 104, 66, 116);
    beard.cubicTo(70, 104, 76, 84, 78, 58);
    beard.closeSubpath();
    p.setBrush(QColor(170, 166, 156));
    p.drawPath(beard);
    // The face's dark ellipse is drawn before the eyes, so the glows show against it.
    for (const QPointF& e : {QPointF(60, 48), QPointF(72, 48)}) {
        glow(p, e, 14, QColor(255, 140, 20, 220));
        QPainterPath flame;
        flame.moveTo(e + QPointF(-3, 2));
        flame.cubicTo(e + QPointF(-4, -6), e + QPointF(0, -8), e + QPointF(1, -14));
        flame.cubicTo(e + QPointF(3, -7), e + QPointF(5, -4), e + QPointF(3, 2));
        flame.closeSubpath();
        p.setBrush(QColor(255, 170, 40));
        p.drawPath(flame);
        p.setBrush(QColor(255, 250, 200));
        p.drawEllipse(e, 2.5, 1.8);
    }
    // Bony hands raised out of the sleeves.
    for (const QPointF& h : {QPointF(128, 24), QPointF(4, 24)}) {
        p.setBrush(QColor(190, 180, 150));
        p.drawEllipse(h, 5, 6);
        p.setPen(QPen(QColor(190, 180, 150), 1.8, Qt::SolidLine, Qt::RoundCap));
        for (int f = -1; f <= 1; ++f) p.drawLine(h, h + QPointF(f * 4, -9));
        p.setPen(Qt::NoPen);
    }
    return c.take();
}

// Uses no seed or random draws; each call paints the same picture.
QImage vampire() {
    Canvas c({249, 530});
    QPainter& p = c.p;
    // The cape, black outside and blood red within, spread wide.
    QPainterPath cape;
    cape.moveTo(124, 70);
    cape.cubicTo(190, 70, 236, 120, 246, 200);
    cape.cubicTo(240, 320, 236, 420, 240, 520);
    cape.lineTo(200, 500);
    cape.lineTo(170, 524);
    cape.lineTo(124, 500);
    cape.lineTo(78, 524);
    cape.lineTo(48, 500);
    cape.lineTo(8, 520);
    cape.cubicTo(12, 420, 8, 320, 3, 200);
    cape.cubicTo(12, 120, 58, 70, 124, 70);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(8, 6, 8));
    p.drawPath(cape);
    QPainterPath lining;
    lining.moveTo(124, 96);
    lining.cubicTo(176, 100, 214, 150, 220, 210);
    lining.cubicTo(214, 320, 212, 420, 214, 500);
    lining.lineTo(34, 500);
    lining.cubicTo(36, 420, 34, 320, 28, 210);
    lining.cubicTo(34, 150, 72, 100, 124, 96);
    QLinearGradient red(QPointF(30, 0), QPointF(220, 0));
    red.setColorAt(0, QColor(110, 6, 10));
    red.setColorAt(0.5, QColor(60, 2, 6));
    red.setColorAt(1, QColor(110, 6, 10));
    p.setBrush(red);
    p.drawPath(lining);
    // The dark suit, white shirt front, a red stone at the throat.
    QPainterPath suit;
    suit.moveTo(74, 150);
    suit.cubicTo(90, 130, 158, 130, 174, 150);
    suit.lineTo(184, 330);
    suit.lineTo(168, 336);
    suit.lineTo(160, 500);
    suit.lineTo(134, 500);
    suit.lineTo(126, 350);
    suit.lineTo(120, 350);
    suit.lineTo(112, 500);
    suit.lineTo(88, 500);
    suit.lineTo(80, 336);
    suit.lineTo(64, 330);
    suit.closeSubpath();
    QLinearGradient cloth(QPointF(64, 0), QPointF(184, 0));
    cloth.setColorAt(0, QColor(40, 40, 50));
    cloth.setColorAt(0.4, QColor(24, 24, 30));
    cloth.setColorAt(1, QColor(6, 6, 8));
    p.setBrush(cloth);
    p.drawPath(suit);
    QPolygonF shirt;
    shirt << QPointF(106, 140) << QPointF(124, 230) << QPointF(142, 140);
    p.setBrush(QColor(210, 208, 200));
    p.drawPolygon(shirt);
    p.setBrush(QColor(170, 10, 20));
    p.drawEllipse(QPointF(124, 152), 6, 6);
    p.setBrush(QColor(4, 4, 4));
    p.drawRoundedRect(QRectF(84, 494, 32, 14), 5, 5);
    p.drawRoundedRect(QRectF(132, 494, 32, 14), 5, 5);
    // The high collar standing up behind his head.
    QPolygonF collar;
    // The collar goes on after the suit and before the face and ears, so it stands behind the
    // head.
    collar << QPointF(70, 150) << QPointF(52, 60) << QPointF(100, 118) << QPointF(148, 118) << QPointF(196, 60)
           << QPointF(178, 150);
    p.setBrush(QColor(90, 4, 8));
    p.drawPolygon(collar);
    // A dead-white face: widow's peak, pointed ears, red eyes, the fangs bared.
    const QColor pale(214, 222, 214);
    p.setBrush(pale);
    p.drawEllipse(QPointF(90, 86), 7, 14);
    p.drawEllipse(QPointF(158, 86), 7, 14);
    QPainterPath face;
    face.moveTo(124, 40);
    face.cubicTo(150, 40, 160, 62, 158, 92);
    face.cubicTo(156, 118, 140, 134, 124, 138);
    face.cubicTo(108, 134, 92, 118, 90, 92);
    face.cubicTo(88, 62, 98, 40, 124, 40);
    QRadialGradient skin(QPointF(112, 78), 60);
    skin.setColorAt(0, QColor(236, 240, 232));
    skin.setColorAt(1, QColor(150, 164, 158));
    p.setBrush(skin);
    p.drawPath(face);
    QPainterPath hair;
    hair.moveTo(88, 80);
    hair.cubicTo(84, 40, 104, 24, 124, 24);
    hair.cubicTo(144, 24, 164, 40, 160, 80);
    hair.cubicTo(150, 60, 140, 54, 130, 52);
    hair.lineTo(124, 66);  // the widow's peak
    hair.lineTo(118, 52);
    hair.cubicTo(108, 54, 98, 60, 88, 80);
    p.setBrush(QColor(8, 8, 10));
    p.drawPath(hair);
    for (const QPointF& e : {QPointF(112, 84), QPointF(136, 84)}) {
        glow(p, e, 12, QColor(255, 40, 30, 200));
        p.setBrush(QColor(255, 60, 40));
        p.drawEllipse(e, 5, 3);
        p.setBrush(QColor(20, 0, 0));
        p.drawEllipse(e, 1.6, 2.4);
    }
    p.setPen(QPen(QColor(40, 30, 30), 2.5));
    p.drawLine(QPointF(102, 74), QPointF(118, 79));
    p.drawLine(QPointF(146, 74), QPointF(130, 79));
    p.setPen(Qt::NoPen);
    QPainterPath mouth;
    mouth.moveTo(108, 108);
    mouth.cubicTo(116, 102, 132, 102, 140, 108);
    mouth.cubicTo(134, 124, 114, 124, 108, 108);
    p.setBrush(QColor(70, 0, 6));
    p.drawPath(mouth);
    p.setBrush(QColor(250, 250, 240));
    p.drawRect(QRectF(113, 106, 22, 4));
    for (qreal x : {114.0, 131.0}) {
        QPolygonF fang;
        fang << QPointF(x, 108) << QPointF(x + 4, 108) << QPointF(x + 2, 119);
        p.drawPolygon(fang);
    }
    // Clawed hands raised at the sides, holding the cape open.
    for (int side = -1; side <= 1; side += 2) {
        // side −1 puts the left hand at x 28, side 1 the right at x 220, both 96 from the middle.
        const QPointF h(124 + side * 96, 196);
        p.setBrush(pale);
        p.drawEllipse(h, 12, 15);
        p.setPen(QPen(pale, 4, Qt::SolidLine, Qt::RoundCap));
        for (int f = -2; f <= 1; ++f) p.drawLine(h + QPointF(f * 5, -8), h + QPointF(f * 7 + side * 2, -28));
        p.setPen(QPen(QColor(30, 30, 26), 2, Qt::SolidLine, Qt::RoundCap));
        for (int f = -2; f <= 1; ++f)
            p.drawLine(h + QPointF(f * 7 + side * 2, -28), h + QPointF(f * 8 + side * 3, -36));
        p.setPen(Qt::NoPen);
    }
    return c.take();
}

QImage icon(int size) {
    const Seeds seed("icon");
    // Painted large once and shrunk, so small sizes stay clean.
    Canvas c({256, 256});
    QPainter& p = c.p;
    QPainterPath tile;
    tile.addRoundedRect(QRectF(4, 4, 248, 248), 40, 40);
    // The clip keeps all painting inside the rounded tile, 4 pixels in from the edges with
    // 40-pixel corners.
    p.setClipPath(tile);
    QLinearGradient sky(QPointF(0, 0), QPointF(0, 256));
    sky.setColorAt(0, QColor(10, 14, 30));
    sky.setColorAt(1, QColor(60, 20, 30));
    p.fillRect(QRectF(0, 0, 256, 256), sky);
    moon(p, QPointF(170, 88), 50, seed("moon"));
    house(p, QRectF(20, 110, 216, 150), seed("house"), true, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(6, 6, 8));
    p.drawRect(QRectF(0, 236, 256, 20));
    const QImage big = c.take();
    return size == 256 ? big : big.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace scenes
