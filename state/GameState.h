#pragma once

#include <cstdint>
#include <string>

// The one record of play. Everything that changes while the game runs lives
// here; it outlives the game screen, so a second game carries some of it over.
// Integers follow the old 16-bit convention: exits and yes/no quest flags are
// 0 or 1 and count only when exactly 1.

// The current room's six ways out: the refresh copies them from the room's rule.
struct Exits {
    int sever = 0;
    int jug = 0;
    int istok = 0;
    int zapad = 0;
    int gore = 0;
    int dole = 0;

    bool operator==(const Exits&) const = default;
};

struct Module1 : Exits {
    int x = 0;  // 1 west .. 3 east
    int y = 0;  // 0 south .. 5 north
    int spr = 0;  // 0 below ground, 1 ground level, 2 upper floor

    int monahSmiren = 0;
    int charobnjakMrtav = 0;
    int vampirStanje = 0;  // 0 in the coffin, 1 loose, 2 destroyed
    int plocaPomerena = 0;
    int zidRazbijen = 0;

    int prisebnost = 0;
    std::int16_t fiokaOtkljucana = 0;

    bool operator==(const Module1&) const = default;
};

struct Predmet {
    bool uzet = false;

    bool operator==(const Predmet&) const = default;
};

struct Svecnjak {
    bool uzet = false;
    bool upaljen = false;

    bool operator==(const Svecnjak&) const = default;
};

struct Kada {
    std::string opis;
    std::int16_t stanje = 0;  // 1 full, 2 drained (ring shows), 3 ring taken

    bool operator==(const Kada&) const = default;
};

struct Veshala {
    std::int16_t stanje = 0;  // 1 the monk hangs, 2 the rope is cut

    bool operator==(const Veshala&) const = default;
};

struct Grob {
    std::string opis;

    bool operator==(const Grob&) const = default;
};

struct Duh {
    bool prisutan = false;

    bool operator==(const Duh&) const = default;
};

struct Sat {
    bool nadjen = false;

    bool operator==(const Sat&) const = default;
};

struct GameState : Module1 {
    Predmet shibice;
    Svecnjak svecnjak;
    Predmet bodez;
    Predmet sekira;
    Predmet lopata;
    Predmet pehar;
    Predmet mapa;
    Predmet konopac;
    Predmet chamac;
    Predmet kljuc;
    Predmet medaljon;
    Predmet biblija;
    Predmet scroll;
    Predmet prsten;
    Predmet blago;
    Predmet oklop;  // the painting; the backpack calls it "slika"
    Kada kada;
    Veshala veshala;
    Grob grob;
    Duh duh;
    Sat sat;
    Predmet kompas;

    bool operator==(const GameState&) const = default;
};

// Sets kada.opis from kada.stanje; any other state leaves the text alone.
void opisKade(GameState& s);
