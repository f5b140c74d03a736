#pragma once

// Bodies, beasts and furnishings that several pictures share. Horror by
// silhouette: dark shapes with a moonlit rim, no gore.

#include "Kit.h"

#include <QPolygonF>

namespace paint {

// Draws a flat picture onto a (perspective) quadrilateral.
void drawOnto(QPainter& p, const QPolygonF& quad, const QImage& picture);

// The old monk hanging from a rope tied above `ropeTop`; the body spans about 200 * scale.
void hangingMonk(QPainter& p, QPointF ropeTop, qreal ropeLength, qreal scale, const QColor& rim);
// The cut-down monk lying on the ground, head to the left.
void lyingMonk(QPainter& p, QPointF centre, qreal scale, const QColor& rim);
// A rat, about 40 * size long; a dead one lies on its back.
void rat(QPainter& p, QPointF pos, qreal size, bool facingRight, bool dead, std::uint32_t seed);
// A candle with its flame and warm light.
void candle(QPainter& p, QPointF base, qreal height, bool lit = true);
// A painting in a heavy frame: kind 0 portrait of a man, 1 portrait of a lady,
// 2 landscape, 3 the elegant gentleman. Returned flat, to be put on a wall.
QImage painting(QSize size, int kind, std::uint32_t seed, qreal dust = 0.4);
// A stuffed head on a plaque: 0 stag, 1 boar, 2 wolf.
QImage trophyHead(QSize size, int kind, std::uint32_t seed);
// A grim stone statue: 0 hooded mourner, 1 gargoyle, 2 winged angel.
void statue(QPainter& p, QPointF base, qreal height, int kind, std::uint32_t seed);

}  // namespace paint
