#pragma once

#include "text/Text.h"

#include <string>
#include <string_view>

// The words of the player's options as every front end asks them: the box
// that the windows' and the page's "Opcije" opens, in the game's voice.
namespace optionsText {

// TRANSLATORS: the button on either window that opens the player's options, and their box's title.
inline constexpr std::string_view kOptions = text::mark("Opcije");
// TRANSLATORS: the options box's controls: the music's and the other sounds' loudness, each a slider from 0 to 100 %.
inline constexpr std::string_view kMusicVolume = text::mark("Glasnoca muzike");
inline constexpr std::string_view kEffectsVolume = text::mark("Glasnoca efekata");
// TRANSLATORS: a check box of the options: every sound's caption shown, "[vrisak]".
inline constexpr std::string_view kCaptions = text::mark("Titlovi zvukova");
// TRANSLATORS: a check box of the options: a scare without its sudden loud sound.
inline constexpr std::string_view kCalmerScares = text::mark("Blazhi strah: bez naglih glasnih zvukova");
// TRANSLATORS: a check box of the options: the title's story stands still instead of scrolling.
inline constexpr std::string_view kStillText = text::mark("Miran tekst: prica stoji u mestu");
// TRANSLATORS: the options' text size, 100 to 200 % of the game's own.
inline constexpr std::string_view kTextSize = text::mark("Velichina teksta");
// TRANSLATORS: a volume or the text's size as its control tells it; %1 is the number.
inline constexpr std::string_view kPercent = text::mark("%1 %");

// "70 %", in the player's language.
inline std::string percent(int value) {
    std::string said(text::tr(kPercent));
    if (const auto at = said.find("%1"); at != std::string::npos) said.replace(at, 2, std::to_string(value));
    return said;
}

}  // namespace optionsText
