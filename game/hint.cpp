// "Savet": a hint in a message box, the game left exactly as it was.
#include "Game.h"
#include "actions/Goals.h"

#include <algorithm>

// Returns nothing while the game has ended or a handler is still running; the hint grade and goal
// are then left unchanged.
std::optional<hints::Asked> Game::hint(const hints::StepWords& say) {
    UntilRest untilRest(*this);
    if (ended_ || handlers_.busy()) return std::nullopt;
    const hints::Next next = hints::next(s_, escaped_);
    using hints::Grade;
    // Asking again about the same goal raises the grade one step, capped at Answer: three asks
    // give Nudge, Clue, Answer, and a fourth stays Answer. A new goal restarts at Nudge.
    hintGrade_ = next.goal != hintedGoal_
                     ? Grade::Nudge
                     : static_cast<Grade>(std::min(static_cast<int>(hintGrade_) + 1, static_cast<int>(Grade::Answer)));
    hintedGoal_ = next.goal;
    std::string text = hintGrade_ == Grade::Nudge  ? std::string(text::tr(next.goal->nudge))
                       : hintGrade_ == Grade::Clue ? std::string(text::tr(next.goal->clue))
                                                   : say(next.step);
    handlers_.start(tellHint(text));
    return hints::Asked{next.goal, hintGrade_, next.step, std::move(text)};
}

Task<> Game::tellHint(std::string text) { co_await showMessage(text); }
