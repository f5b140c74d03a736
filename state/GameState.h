#pragma once

#include <cstdint>
#include <string>

// The one record of play. Everything that changes while the game runs lives
// here; it outlives the game screen, so a second game carries some of it over.
// Integers follow the old 16-bit convention: exits and yes/no quest flags are
// 0 or 1 and count only when exactly 1. The states of more than two values are
// named, each name keeping its old number and size, as a saved game would.

// The current room's six ways out: the refresh copies them from the room's rule.
struct Exits {
    int north = 0;
    int south = 0;
    int east = 0;
    int west = 0;
    int up = 0;
    int down = 0;

    bool operator==(const Exits&) const = default;
};

enum class Vampire : int { inCoffin = 0, loose = 1, destroyed = 2 };

struct Progress : Exits {
    int x = 0;      // 1 west .. 3 east
    int y = 0;      // 0 south .. 5 north
    int floor = 0;  // 0 below ground, 1 ground level, 2 upper floor

    int monkAtRest = 0;
    int wizardDead = 0;
    Vampire vampire = Vampire::inCoffin;
    int slabMoved = 0;
    int wallBroken = 0;

    int composure = 0;
    std::int16_t drawerUnlocked = 0;

    bool operator==(const Progress&) const = default;
};

struct Item {
    bool carried = false;

    bool operator==(const Item&) const = default;
};

struct Candlestick {
    bool carried = false;
    bool lit = false;

    bool operator==(const Candlestick&) const = default;
};

struct Tub {
    // The first game fills it.
    enum class State : std::int16_t { beforeFirstGame = 0, full = 1, drained = 2, ringTaken = 3 };

    std::string description;
    State state = State::beforeFirstGame;  // drained: the ring shows

    bool operator==(const Tub&) const = default;
};

struct Gallows {
    // The first game hangs the monk.
    enum class State : std::int16_t { beforeFirstGame = 0, monkHangs = 1, ropeCut = 2 };

    State state = State::beforeFirstGame;

    bool operator==(const Gallows&) const = default;
};

struct Grave {
    std::string description;

    bool operator==(const Grave&) const = default;
};

struct Ghost {
    bool present = false;

    bool operator==(const Ghost&) const = default;
};

struct Hourglass {
    bool found = false;

    bool operator==(const Hourglass&) const = default;
};

struct GameState : Progress {
    Item matches;
    Candlestick candlestick;
    Item dagger;
    Item axe;
    Item shovel;
    Item goblet;
    Item map;
    Item rope;
    Item boat;
    Item key;
    Item medallion;
    Item bible;
    Item scroll;
    Item ring;
    Item treasure;
    Item painting;  // the painting; the backpack calls it "slika"
    Tub tub;
    Gallows gallows;
    Grave grave;
    Ghost ghost;
    Hourglass hourglass;
    Item compass;

    bool operator==(const GameState&) const = default;
};

// Sets the tub's description from its state; a state without a text (before
// the first game, or a number no name has) leaves it alone.
void describeTub(GameState& s);
// Sets grob.opis as every game finds it.
void describeGrave(GameState& s);
