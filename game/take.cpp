// "Uzmi": every rule is tested; the words differ, so at most one applies.
#include "Game.h"
#include "actions/Rules.h"

Task<> Game::take() {
    const std::string typed = co_await askFor(text::tr("Sta da uzmem"), Button::Take);
    const std::string_view word = text::typedId(typed);
    for (const ActionRule& rule : takeBook())
        if (rule.fires(word, s_)) co_await perform(rule);
    co_await refresh();
}
