#pragma once

// The estate's outdoor shapes: dead trees, reeds, swamp water, stones, the
// house and its gate. All take a base colour; moonlight comes from the left
// unless a function says otherwise.

#include "Kit.h"

namespace paint {

// A leafless, crooked tree grown from `base` up to about `height`.
void deadTree(QPainter& p, QPointF base, qreal height, Rng& rng, const QColor& colour, qreal lean = 0);
// A wall of tree tops along a line: a distant forest or shore.
void treeLine(QPainter& p, const QRectF& band, const QColor& colour, std::uint32_t seed, qreal roughness = 1.0);
// Reeds and swamp grass rising from a base line.
void reeds(QPainter& p, qreal x0, qreal x1, qreal baseY, qreal height, int count, Rng& rng, const QColor& colour);
// Still black water with the moon's broken reflection under moonX.
void swampWater(QPainter& p, const QRectF& r, qreal moonX, std::uint32_t seed, qreal sheen = 1.0);
// Mud and earth: ground with puddles that catch the sky.
void ground(QPainter& p, const QPolygonF& area, const QColor& dark, const QColor& light, std::uint32_t seed);
// A gravestone: kind 0 rounded slab, 1 cross, 2 obelisk, 3 broken slab.
void gravestone(QPainter& p, QPointF base, qreal w, qreal h, qreal tilt, int kind, std::uint32_t seed);
// A tall opening with a round top filling r: a window or a door of the house.
QPainterPath arch(const QRectF& r);
// The big run-down house in silhouette, filling r; with a lit window or not.
void house(QPainter& p, const QRectF& r, std::uint32_t seed, bool litWindow = true, bool frontDoor = true);
// A rusty wrought-iron gate between two stone pillars, filling r.
void ironGate(QPainter& p, const QRectF& r, std::uint32_t seed);
// A heap of broken stones and dirt.
void rubble(QPainter& p, const QRectF& r, std::uint32_t seed, const QColor& colour);

}  // namespace paint
