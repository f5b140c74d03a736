#pragma once

// Furniture and fittings for the interiors, built on Room3D.

#include "Scenes.h"
#include "paint/Room3D.h"

namespace scenes::interior {

using paint::Room3D;
using paint::V3;

const QColor kOak(74, 50, 32);
const QColor kDarkWood(44, 30, 22);
const QColor kMoon(150, 175, 195);
const QColor kCandle(240, 150, 60);

// Rooms indoors darken toward their edges a little more than the grounds.
constexpr qreal kIndoorVignette = 0.6;

void table(QPainter& p, const Room3D& r, V3 lo, V3 hi, const QColor& wood, std::uint32_t seed);
// A chair facing +z (back toward the eye) or -z (back away) at its seat's centre.
void chair(QPainter& p, const Room3D& r, V3 seat, bool backNear, const QColor& wood, std::uint32_t seed);
// A tall cupboard against a side wall or the back wall; doorAjar opens one leaf.
void wardrobe(QPainter& p, const Room3D& r, V3 lo, V3 hi, const QColor& wood, bool doorAjar, std::uint32_t seed);
// Shelves full of books between lo and hi, their front facing the eye or the room's middle.
void bookcase(QPainter& p, const Room3D& r, V3 lo, V3 hi, std::uint32_t seed);
// Shelves of books along a side wall (side -1 left, 1 right).
void wallOfBooks(QPainter& p, const Room3D& r, int side, qreal z0, qreal z1, qreal top, std::uint32_t seed);
// Furniture under a dust sheet: a pale, lumpy ghost of a shape.
void dustSheet(QPainter& p, const Room3D& r, V3 lo, V3 hi, std::uint32_t seed);
// Cobwebs in a corner of the picture: corner 0 top-left, 1 top-right.
void cobweb(QPainter& p, QPointF corner, qreal size, int corner01, std::uint32_t seed);
// Specks of dust hanging in the air.
void dust(QPainter& p, const QRectF& area, int count, std::uint32_t seed);
// A hanging chandelier, crooked and dead.
void chandelier(QPainter& p, QPointF top, qreal drop, qreal size);
// A wall candle in its sconce on a side wall.
void sconce(QPainter& p, const Room3D& r, int side, qreal z, qreal y, bool lit);
// A long carpet runner down the middle of the floor.
void runner(QPainter& p, const Room3D& r, qreal halfWidth, qreal z0, qreal z1, const QColor& colour,
            std::uint32_t seed);
// Darkens the picture toward the far end and the floor's front edge: depth and gloom.
void gloom(QPainter& p, qreal strength);

}  // namespace scenes::interior
