// "Ispitaj": the first rule that fires answers; no rule, "Nishta nisam nashao".
#include "Game.h"
#include "actions/Rules.h"

#include <algorithm>

Task<> Game::examine() {
    const std::string typed = co_await askFor(text::tr("Sta da ispitam?"), Button::Examine);
    const std::string_view word = text::typedId(typed);
    const auto book = examineBook();
    const auto rule = std::find_if(book.begin(), book.end(), [&](const ActionRule& r) { return r.fires(word, s_); });
    if (rule != book.end())
        co_await perform(*rule);
    else
        co_await showMessage(text::tr("Nishta nisam nashao"));
    co_await refresh();
}
