// The icon as a drawing rather than pixels, for desktops that scale it to any
// size. The same night as the painted icon, told in flat shapes and gradients
// only: an SVG takes no noise textures, and every shape is cut to the tile by
// geometry, since the SVG writer keeps no clipping.
#include "Media.h"
#include "paint/Nature.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSvgGenerator>

namespace {

constexpr qreal kSize = 256;

void paintIcon(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    QPainterPath tile;
    tile.addRoundedRect(QRectF(4, 4, kSize - 8, kSize - 8), 40, 40);
    auto inTile = [&](const QPainterPath& shape) { return tile.intersected(shape); };

    QLinearGradient sky(QPointF(0, 0), QPointF(0, kSize));
    sky.setColorAt(0, QColor(10, 14, 30));
    sky.setColorAt(1, QColor(60, 20, 30));
    p.setBrush(sky);
    p.drawPath(tile);

    // The moon, its halo and its seas.
    const QPointF moon(170, 88);
    const qreal r = 50;
    QRadialGradient halo(moon, r * 2.6);
    halo.setColorAt(0, QColor(190, 210, 220, 110));
    halo.setColorAt(0.35, QColor(190, 210, 220, 50));
    halo.setColorAt(1, QColor(190, 210, 220, 0));
    QPainterPath haloShape;
    haloShape.addEllipse(moon, r * 2.6, r * 2.6);
    p.setBrush(halo);
    p.drawPath(inTile(haloShape));
    QRadialGradient disc(moon - QPointF(r * 0.3, r * 0.3), r * 1.4);
    disc.setColorAt(0, QColor(250, 248, 228));
    disc.setColorAt(1, QColor(196, 204, 200));
    p.setBrush(disc);
    p.drawEllipse(moon, r, r);
    for (const QPointF& sea : {QPointF(150, 70), QPointF(188, 98), QPointF(166, 112), QPointF(194, 66)}) {
        QRadialGradient g(sea, 12);
        g.setColorAt(0, QColor(150, 158, 160, 120));
        g.setColorAt(1, QColor(150, 158, 160, 0));
        p.setBrush(g);
        p.drawEllipse(sea, 12, 12);
    }

    // The house: main block under a pitched roof, two wings, the tower and its spire.
    const QRectF h(20, 110, 216, 150);
    auto at = [&](qreal x, qreal y) { return QPointF(h.left() + x * h.width(), h.top() + y * h.height()); };
    auto rect = [&](qreal x0, qreal y0, qreal x1, qreal y1) { return QRectF(at(x0, y0), at(x1, y1)); };
    QPainterPath body;
    body.addRect(rect(0.18, 0.38, 0.78, 1.0));
    body.addRect(rect(0.0, 0.56, 0.2, 1.0));
    body.addRect(rect(0.76, 0.5, 0.98, 1.0));
    body.addRect(rect(0.63, 0.12, 0.75, 1.0));
    body.addRect(rect(0.27, 0.06, 0.31, 0.2));
    body.addRect(rect(0.52, 0.03, 0.555, 0.17));
    const QList<QList<QPointF>> roofs = {
        {at(0.15, 0.4), at(0.34, 0.13), at(0.6, 0.13), at(0.81, 0.4)},
        {at(-0.02, 0.57), at(0.09, 0.42), at(0.22, 0.57)},
        {at(0.74, 0.51), at(0.87, 0.34), at(1.0, 0.51)},
        {at(0.615, 0.13), at(0.69, -0.12), at(0.765, 0.13)},
    };
    for (const QList<QPointF>& roof : roofs) body.addPolygon(QPolygonF(roof));
    body = inTile(body.simplified());
    QLinearGradient stone(at(0, 0), at(1, 0.4));
    stone.setColorAt(0, QColor(34, 38, 46));
    stone.setColorAt(0.6, QColor(12, 14, 18));
    p.setBrush(stone);
    p.drawPath(body);

    // Arched windows, all dark but one, and the front door.
    using paint::arch;
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 5; ++col) {
            const qreal x = 0.22 + col * 0.08, y = 0.47 + row * 0.24;
            if (row == 1 && col == 2) continue;  // the door's place
            const bool lit = row == 1 && col == 4;
            p.setBrush(lit ? QColor(220, 150, 60) : QColor(6, 8, 10));
            p.drawPath(arch(rect(x, y, x + 0.04, y + 0.13)));
        }
    for (const QPointF& w : {QPointF(0.05, 0.66), QPointF(0.12, 0.66), QPointF(0.81, 0.6), QPointF(0.9, 0.6),
                             QPointF(0.665, 0.22), QPointF(0.665, 0.4)}) {
        p.setBrush(QColor(6, 8, 10));
        p.drawPath(arch(rect(w.x(), w.y(), w.x() + 0.04, w.y() + 0.13)));
    }
    p.setBrush(QColor(20, 14, 10));
    p.drawPath(inTile(arch(rect(0.39, 0.75, 0.47, 1.0))));

    // Black ground along the bottom.
    QPainterPath ground;
    ground.addRect(QRectF(0, 236, kSize, 20));
    p.setBrush(QColor(6, 6, 8));
    p.drawPath(inTile(ground));
}

}  // namespace

MediaFile svgIcon() {
    return {"/dizajn/ikona.svg", [](const QString& path) {
                QSvgGenerator svg;
                svg.setFileName(path);
                svg.setSize(QSize(kSize, kSize));
                svg.setViewBox(QRectF(0, 0, kSize, kSize));
                svg.setTitle("Mrkodol");
                QPainter p;
                if (!p.begin(&svg)) return false;
                paintIcon(p);
                return p.end();
            }};
}
