#pragma once

#include "state/Screen.h"

#include <string>
#include <string_view>

// Words for what the game screen shows only as a picture, so that a front
// end that tells rather than shows, and a screen reader, say the same: the
// terminal prints them, the windows and the browser give them to a screen
// reader. In the player's language.
namespace told {

// An event's words: the scare and the mad face on the portrait, the vampire
// risen from his coffin. Empty for a sound, whose words are its caption, and
// for the others, which a box or a window of their own tells: the escape
// its "Pobegao si!!!!", KRAJ the title, the kill the end.
std::string_view of(Event event);
// A monster standing before the hero, as a room told in words says it.
std::string_view present(Monster monster);

// All that the last call into the game tells, in order: every event's
// words and every caption, one sentence after another.
std::string all(const Screen& screen);

}  // namespace told
