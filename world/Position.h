#pragma once

#include "state/GameState.h"

// Where a room lies: x from 1 west to 3 east, y from 0 south to 5 north, the
// floor 0 below ground, 1 at ground level, 2 upstairs.
struct Position {
    int x = 0;
    int y = 0;
    int floor = 0;
    bool operator==(const Position&) const = default;
};

inline Position where(const GameState& s) { return {s.x, s.y, s.floor}; }

inline void putHero(GameState& s, Position p) {
    s.x = p.x;
    s.y = p.y;
    s.floor = p.floor;
}
