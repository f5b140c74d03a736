// "Upotrebi": the selected backpack word picks its group of rules; the first
// rule of the group that holds applies. No rule, no message.
#include "Game.h"
#include "actions/Rules.h"
#include "world/Backpack.h"

#include <algorithm>

Task<> Game::use() {
    const std::string picked = screen().selectedLine();
    const std::string_view word = text::typedId(picked);
    // A rule also wants its object carried; a listed line always is.
    const auto lines = backpack(s_);
    const bool carried =
        std::any_of(lines.begin(), lines.end(), [&](const BackpackLine& l) { return l.carried && l.word == word; });
    const auto book = useBook();
    const auto rule = std::find_if(book.begin(), book.end(), [&](const ActionRule& r) { return r.fires(word, s_); });
    if (carried && rule != book.end()) co_await perform(*rule);
    co_await refresh();
}
