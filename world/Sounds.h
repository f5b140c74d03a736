#pragma once

#include "text/Text.h"

#include <array>
#include <string_view>

// A sound the game plays: its path, relative to the program's folder, and
// its caption, what it is (and, where it matters, what makes it) in words
// for a player who cannot hear it, in brackets, translated where it is
// shown. Silence has none. Music loops on, so its caption is shown only as
// it starts.
struct SoundFile {
    std::string_view path;
    std::string_view caption;
    bool music = false;
    // Sudden and loud, a scare or a monster's voice: a player who asked for
    // calmer scares hears sound::hushed in its place.
    bool startles = false;
};

// Every sound the game plays, by name. The rules play them from here, and
// the media generator makes each of them under the same path.
namespace sound {

// The title's music, looped on the title, played once after KRAJ.
// TRANSLATORS: a sound's caption, for a player who cannot hear it: what sounds, in brackets.
inline constexpr SoundFile titleMusic{"/klavir.wav", text::mark("[svira klavir]"), true};
// The game's music, looped, and the silence that stands for it when it is switched off.
inline constexpr SoundFile gameMusic{"/pozadina.wav", text::mark("[huji vetar, daleko zvoni zvono]"), true};
inline constexpr SoundFile silence{"/nista.wav", {}};

// The front door in the courtyard, as the hero goes in.
inline constexpr SoundFile doorCreaks{"/zvuk/vrata.wav", text::mark("[velika vrata zashkripashe]")};
inline constexpr SoundFile doorSlams{"/zvuk/poz.wav", text::mark("[vrata se uz tresak zalupishe]"), false, true};

// The ambient timer's scares, by the draw 1 to 5. The second is the
// vampire's own sound, heard from nowhere.
inline constexpr std::array<SoundFile, 5> scares{{
    {"/zvuk/vrisak.wav", text::mark("[vrisak]"), false, true},
    {"/zvuk/Vampir.wav", text::mark("[neshto sikce i rika]"), false, true},
    {"/zvuk/auu.wav", text::mark("[zavija vuk]"), false, true},
    {"/zvuk/sova.wav", text::mark("[huche sova]"), false, true},
    {"/zvuk/smeh1.wav", text::mark("[zlokoban smeh]"), false, true},
}};

// The vampire leaps from his coffin; the same sound as the scare's, in
// lower case, as the crypt names it.
inline constexpr SoundFile vampireRises{"/zvuk/vampir.wav", text::mark("[vampir sikce i rika]"), false, true};
// The axe breaks the cellar's wall.
inline constexpr SoundFile wallBreaks{"/zvuk/aha.wav", text::mark("[zid se rushi]")};

// Calmer scares: a low breath that swells out of silence, in place of every
// sound that startles. The caption shown is the startling sound's, what
// happened; this one says what the file is.
inline constexpr SoundFile hushed{"/zvuk/uzdah.wav", text::mark("[iz tame se tiho oglasi neshto]")};

// All of them, each path once.
inline constexpr std::array<SoundFile, 13> all{{
    titleMusic,
    gameMusic,
    silence,
    doorCreaks,
    doorSlams,
    scares[0],
    scares[1],
    scares[2],
    scares[3],
    scares[4],
    vampireRises,
    wallBreaks,
    hushed,
}};

}  // namespace sound
