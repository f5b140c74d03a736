#include "Offered.h"

#include "actions/Rules.h"
#include "text/Text.h"
#include "world/Forms.h"

#include <algorithm>

namespace {

using Words = std::vector<std::string>;

// Letters and digits; a byte of a UTF-8 sequence counts as a letter, so a
// word of another alphabet stays whole. Matching folds ASCII case only.
bool inWord(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x80 || (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

Words wordsOf(std::string_view text) {
    Words words;
    for (std::size_t at = 0; at < text.size();) {
        if (!inWord(text[at])) {
            ++at;
            continue;
        }
        std::string word;
        for (; at < text.size() && inWord(text[at]); ++at)
            word += text[at] >= 'A' && text[at] <= 'Z' ? static_cast<char>(text[at] - 'A' + 'a') : text[at];
        words.push_back(std::move(word));
    }
    return words;
}

bool names(const Words& text, const Words& form) {
    return !form.empty() && std::search(text.begin(), text.end(), form.begin(), form.end()) != text.end();
}

// Each form the catalogue lists for the word. The typed word counts only as
// one of them: alone, "sto" is also the texts' "what" (shto).
std::vector<Words> formsOfWord(std::string_view word) {
    std::vector<Words> forms;
    std::string_view listed = text::tr(text::kForms, formsOf(word));
    while (!listed.empty()) {
        const std::size_t comma = listed.find(',');
        forms.push_back(wordsOf(listed.substr(0, comma)));
        listed = comma == std::string_view::npos ? std::string_view{} : listed.substr(comma + 1);
    }
    return forms;
}

}  // namespace

std::vector<std::string> offered(std::span<const ActionRule> book, std::span<const std::string_view> shown) {
    std::vector<Words> texts;
    for (std::string_view text : shown) texts.push_back(wordsOf(text));
    Words offer;
    for (const ActionRule& rule : book) {
        const std::string typed(text::tr(text::kTyped, rule.word));
        if (std::find(offer.begin(), offer.end(), typed) != offer.end()) continue;
        const std::vector<Words> forms = formsOfWord(rule.word);
        const bool named = std::any_of(texts.begin(), texts.end(), [&](const Words& text) {
            return std::any_of(forms.begin(), forms.end(), [&](const Words& form) { return names(text, form); });
        });
        if (named) offer.push_back(typed);
    }
    std::sort(offer.begin(), offer.end());
    return offer;
}
