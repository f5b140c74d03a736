#pragma once

#include "state/PlayerOptions.h"

#include <functional>

class QDialog;
class QWidget;

// The player's options in a box of their own, which "Opcije" opens on either
// window: the music's and the other sounds' volumes (sliders, their value
// beside them), the captions, the calmer scares and the still text (check
// boxes), the text's size (100 to 200 %, in steps of 25), OK and "Odustani".
// Every control takes the keyboard and is named for a screen reader. It
// opens window-modal over `parent`, as the game's boxes do, and returns at
// once: OK hands the options as set to `chosen`; "Odustani", Escape or the
// frame change nothing.
QDialog* optionsBox(QWidget* parent, const PlayerOptions& now, std::function<void(const PlayerOptions&)> chosen);
