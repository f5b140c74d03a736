#pragma once

#include "game/OptionsTexts.h"
#include "text/Text.h"

#include <string_view>

// The page's own texts, beside the design's captions and the game's: each a
// catalogue id, by the name the page knows it by. design.json carries them
// (design.cpp) and the page shows them through the core's tr, so every
// language's words stay in the catalogues alone.
namespace page {

struct Text {
    std::string_view name;
    std::string_view text;
};

// TRANSLATORS: the language's own name in itself, as the page's language switch lists it.
inline constexpr std::string_view kLanguageName = text::mark("Srpski");

inline constexpr Text kTexts[] = {
    {"description", text::mark("Mrkodol, horor avantura")},
    {"language", text::mark("Jezik")},
    {"fullscreen", text::mark("Ceo ekran")},
    {"ok", text::mark("OK")},
    {"cancel", text::mark("Odustani")},
    {"offered", text::mark("Ponudjene rechi")},
    {"over", text::mark("Igra je zavrshena.")},
    {"again", text::mark("Nova igra")},
    // TRANSLATORS: the title's buttons that download the saved game as a file, and take one in from a file.
    {"export", text::mark("Izvezi igru")},
    {"import", text::mark("Uvezi igru")},
    // The player's options, in their box.
    {"options", optionsText::kOptions},
    {"musicVolume", optionsText::kMusicVolume},
    {"effectsVolume", optionsText::kEffectsVolume},
    {"captions", optionsText::kCaptions},
    {"calmerScares", optionsText::kCalmerScares},
    {"stillText", optionsText::kStillText},
    {"textSize", optionsText::kTextSize},
    {"percent", optionsText::kPercent},
};

}  // namespace page
