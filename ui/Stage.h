#pragma once

#include "game/Design.h"

#include <QWidget>

#include <span>

// A window's controls placed as its design puts them, scaled to the window's
// size with the design's shape kept, centred on black; each face scaled with
// it, and a caption too wide for its button (a longer language's) shrunk
// rather than cut; `added`, controls of ours beside the design's, likewise.
// Answers the scale.
double layOutScaled(QWidget& window, const design::Window& design, std::span<const design::Control> added = {});

// Where a box of the design lies in the window laid out as above.
QRect laidOut(const QWidget& window, const design::Window& design, const design::Box& box);

// The window's size as designed.
QSize designSize(const design::Window& design);

// What a control of the design is made in: its frame, or else the window.
QWidget* frameOf(QWidget& window, const design::Control& control);
// A control made for the design: its design name as its object name, and
// what a screen reader calls it where the design table names it.
void nameAsDesigned(QWidget& made, const design::Control& control);
// Tab runs through the design's controls in its order, then through ours
// beside them that take focus; the first of them has the focus.
void orderTabs(QWidget& window, const design::Window& design, std::span<const design::Control> added);
