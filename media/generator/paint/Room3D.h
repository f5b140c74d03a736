#pragma once

// Interiors in simple perspective: a box-shaped room seen from its open
// front, and furniture as boxes inside it. Coordinates: x across (0 in the
// middle), y up from the floor, z away from the eye.

#include "Kit.h"

#include <QPolygonF>

namespace paint {

struct V3 {
    qreal x, y, z;
};

enum class Walls { Plaster, Wallpaper, Planks, Tiles, Stone, Brick };
enum class Floor { Boards, Tiles, Stone, Earth };

struct RoomLook {
    Walls walls = Walls::Plaster;
    Floor floor = Floor::Boards;
    QColor wall{58, 52, 48};
    QColor floorColour{52, 40, 30};
    QColor ceiling{24, 22, 22};
};

class Room3D {
public:
    // width, height and depth of the room; the eye stands at height eye,
    // centred, at z = 0, and the back wall is at z = depth.
    Room3D(QSizeF image, qreal width, qreal height, qreal depth, qreal eye, qreal focal);

    QPointF at(qreal x, qreal y, qreal z) const;
    QPointF at(const V3& v) const { return at(v.x, v.y, v.z); }
    QPolygonF quad(V3 a, V3 b, V3 c, V3 d) const;
    qreal scaleAt(qreal z) const { return focal_ / z; }

    // Floor, walls and ceiling.
    void shell(QPainter& p, const RoomLook& look, std::uint32_t seed) const;
    // A solid box; faces turned toward the eye are drawn, lit from lightX's side.
    void box(QPainter& p, V3 lo, V3 hi, const QColor& colour, std::uint32_t seed, qreal grain = 1.0) const;
    // A window (or hole) on the left wall (side -1), right wall (1) or back wall (0),
    // showing the moonlit night, and the light it throws on the floor.
    void window(QPainter& p, int side, qreal u0, qreal u1, qreal y0, qreal y1, std::uint32_t seed,
                bool broken = false) const;
    // A door on a wall: side as for window.
    void door(QPainter& p, int side, qreal u0, qreal u1, qreal height, const QColor& colour, bool open,
              std::uint32_t seed) const;
    // A framed picture hung flat on the back wall.
    QPolygonF onBack(qreal x0, qreal y0, qreal x1, qreal y1) const;
    QPolygonF onSide(int side, qreal z0, qreal z1, qreal y0, qreal y1) const;

    qreal width, height, depth, eye;

private:
    QSizeF image_;
    qreal focal_, near_;
};

// Fills a polygon with a noisy texture.
void texturedPolygon(QPainter& p, const QPolygonF& poly, const QColor& dark, const QColor& light, float scale,
                     std::uint32_t seed, float contrast = 1.4f);

}  // namespace paint
