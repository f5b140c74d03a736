#pragma once

#include "ui/Announcer.h"
#include "ui/TitleScreen.h"

// What tests read and set of the windows that no player reaches.
struct ScreenProbe {
    // Offscreen has no accessibility bridge: a test pretends a screen reader listens.
    static void pretendScreenReader(bool listens) { Announcer::pretending_ = listens; }
    // Top of the story inside its frame, in twips: the arithmetic is done in
    // twips and only the drawing is rounded to pixels.
    static int storyTop(const TitleScreen& title) { return title.storyScroll_.top(); }
    static bool storyMoving(const TitleScreen& title) { return title.moving_; }
};
