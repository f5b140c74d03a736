#include "Hints.h"

#include "Design.h"
#include "Reach.h"
#include "actions/Goals.h"
#include "text/Text.h"

#include <optional>

namespace hints {

namespace {

// The deed's next step: the press where it is done, or the first move
// toward there; none for a deed done already or out of reach.
std::optional<Step> toward(const GameState& s, const Deed& deed) {
    if (deed.when && !deed.when(s)) return std::nullopt;
    if (deed.place.holds(s)) {
        if (deed.button) return Step{*deed.button, deed.word};
        return std::nullopt;
    }
    if (const auto move = reach::firstStep(s, deed.place.at)) return Step{*move, {}};
    return std::nullopt;
}

std::optional<Next> first(const Goal& goal, const GameState& s) {
    for (const Deed& deed : goal.deeds)
        if (const auto step = toward(s, deed)) return Next{&goal, *step};
    return std::nullopt;
}

std::string filled(std::string_view told, std::string_view first, std::string_view second = {}) {
    std::string out(told);
    if (const auto at = out.find("%1"); at != std::string::npos) out.replace(at, 2, first);
    if (const auto at = out.find("%2"); at != std::string::npos) out.replace(at, 2, second);
    return out;
}

}  // namespace

Next next(const GameState& s, bool escaped) {
    if (escaped) return *first(nightWon(), s);
    for (const Goal& goal : goalBook()) {
        if (goal.done && goal.done(s)) continue;
        if (const auto found = first(goal, s)) return *found;
    }
    return *first(lostGoal(), s);
}

std::string inWindows(const Step& step) {
    const std::string_view caption = text::tr(design::gameScreen.control(step.button).caption);
    const std::string_view word = text::tr(text::kTyped, step.word);
    switch (step.button) {
        case Button::Examine:
        case Button::Take:
            // TRANSLATORS: %1 is the button's caption, %2 the word to type into its box.
            return filled(text::tr("Sledeci korak: pritisni \"%1\" i upishi \"%2\"."), caption, word);
        case Button::Use:
            // TRANSLATORS: %1 is the button's caption, %2 the backpack's line to pick.
            return filled(text::tr("Sledeci korak: izaberi \"%2\" u rancu i pritisni \"%1\"."), caption, word);
        default:
            break;
    }
    // TRANSLATORS: %1 is the button's caption.
    return filled(text::tr("Sledeci korak: pritisni \"%1\"."), caption);
}

}  // namespace hints
