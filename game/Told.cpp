/*
 * Maps events and monsters to translated words through constant tables, and joins a screen's
 * events into one text, taking captions in order for sound events.
 */
#include "Told.h"

#include "text/Text.h"

#include <cstddef>

namespace {

struct Words {
    Event event;
    std::string_view words;
};

constexpr std::string_view kPresent[] = {
    text::mark("Pred tobom stoji duh."),         // dooh
    text::mark("Pred tobom stoji charobnjak."),  // crb
    text::mark("Pred tobom stoji vampir."),      // rampir
};

constexpr Words kEvents[] = {
    {Event::Scare, text::mark("Neshto te je preplashilo do srzi!")},
    {Event::MadFace, text::mark("Iz portreta te gleda lice ludaka.")},
    {Event::VampireRises, kPresent[static_cast<std::size_t>(Monster::vampire)]},
};

}  // namespace

namespace told {

std::string_view of(Event event) {
    for (const Words& w : kEvents)
        if (w.event == event) return text::tr(w.words);
    return {};
}

// The Monster value indexes kPresent directly, so the table follows the enum's order.
std::string_view present(Monster monster) { return text::tr(kPresent[static_cast<std::size_t>(monster)]); }

std::string all(const Screen& screen) {
    std::string all;
    std::size_t caption = 0;
    for (const Event event : screen.events) {
        const std::string_view words =
            event == Event::Sound && caption < screen.captions.size() ? screen.captions[caption++] : of(event);
        // Pieces are joined by single spaces, with none at the start.
        if (!words.empty()) all += (all.empty() ? "" : " ") + std::string(words);
    }
    return all;
}

}  // namespace told
