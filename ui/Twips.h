#pragma once

#include <QRect>

// Layouts are drawn in twips; at 96 dots per inch fifteen make one pixel.
constexpr int twips(int t) { return t / 15; }

inline QRect twipRect(int left, int top, int width, int height) {
    return {twips(left), twips(top), twips(width), twips(height)};
}

// A box of the design laid out at a scale and shifted by an offset. Each edge
// is rounded on its own, so boxes that stand apart or only touch in the design
// never come to overlap; at scale 1 it is the box above.
inline QRect twipRect(const QRect& box, double scale, QPoint offset) {
    const QRect design = twipRect(box.left(), box.top(), box.width(), box.height());
    const int left = qRound(design.left() * scale), top = qRound(design.top() * scale);
    const int right = qRound((design.left() + design.width()) * scale);
    const int bottom = qRound((design.top() + design.height()) * scale);
    return QRect(left, top, right - left, bottom - top).translated(offset);
}
