#pragma once

#include <QRect>

// Layouts are drawn in twips; at 96 dots per inch fifteen make one pixel.
constexpr int twips(int t) { return t / 15; }

inline QRect twipRect(int left, int top, int width, int height) {
    return {twips(left), twips(top), twips(width), twips(height)};
}
