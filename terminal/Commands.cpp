#include "Commands.h"

#include "Text.h"
#include "text/Text.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

bool blank(char c) { return c == ' ' || c == '\t'; }

// Each name as the current language writes it; an empty one names nothing.
bool names(std::string_view typed, std::string_view name) {
    return !name.empty() && typed == text::tr(text::kCommand, name);
}

Command of(const VerbRow& v) { return {v.verb, v.button, {}}; }

// TRANSLATORS: heads the terminal's list of commands. Each command's line
// follows in a column as wide as the longest name and two blanks.
constexpr std::string_view kHeading = text::mark("Komande:");
// TRANSLATORS: ends the terminal's line of moves, after their names.
constexpr std::string_view kMoving = text::mark("kretanje");
// TRANSLATORS: in the terminal's list of commands, after one that takes a word.
constexpr std::string_view kAWord = text::mark("[rec]");
// TRANSLATORS: ends the terminal's list of commands; the example is the
// command "ispitaj" and a word it takes, as the language writes them.
constexpr std::string_view kExactly = text::mark("Rec se pishe tachno, malim slovima: \"ispitaj kamin\".");

}  // namespace

Command parseCommand(std::string_view line) {
    while (!line.empty() && blank(line.front())) line.remove_prefix(1);
    if (line.find_first_not_of(" \t") == std::string_view::npos) return {Verb::Nothing, {}, {}};

    const std::string whole = lower(trimmed(line));
    for (const VerbRow& v : kVerbs)
        if (!v.takesWord && (names(whole, v.word) || names(whole, v.shortForm) || names(whole, v.also))) return of(v);

    const std::size_t space = line.find(' ');
    const std::string verb = lower(line.substr(0, space));
    for (const VerbRow& v : kVerbs) {
        if (!v.takesWord || !names(verb, v.word)) continue;
        // "ispitaj " asks as "ispitaj" does: an empty word could match nothing.
        if (space == std::string_view::npos || space + 1 == line.size()) return of(v);
        Command c = of(v);
        c.word = std::string(line.substr(space + 1));
        return c;
    }
    return {Verb::Unknown, {}, {}};
}

std::string commandLine(Button button, std::string_view word) {
    std::string line;
    for (const VerbRow& v : kVerbs)
        if (v.button == button) {
            line = text::tr(text::kCommand, v.word);
            break;
        }
    if (!word.empty()) line += " " + std::string(text::tr(text::kTyped, word));
    return line;
}

// The names' column is as wide as the longest name and two blanks, so that
// a language's longer words keep the help lines aligned.
std::string helpText() {
    std::string moves;
    std::vector<std::pair<std::string, std::string_view>> others;
    for (const VerbRow& v : kVerbs) {
        std::string name(text::tr(text::kCommand, v.word));
        if (v.button && isMove(*v.button)) {
            if (!moves.empty()) moves += ", ";
            moves += name;
            if (!v.shortForm.empty()) moves += " (" + std::string(text::tr(text::kCommand, v.shortForm)) + ")";
            continue;
        }
        if (v.takesWord) name += " " + std::string(text::tr(kAWord));
        others.emplace_back(std::move(name), text::tr(v.help));
    }
    std::size_t column = 0;
    for (const auto& [name, help] : others) column = std::max(column, name.size() + 2);

    std::string out = std::string(text::tr(kHeading)) + "\n  " + moves + ": " + std::string(text::tr(kMoving)) + "\n";
    for (const auto& [name, help] : others)
        out += "  " + name + std::string(column - name.size(), ' ') + std::string(help) + "\n";
    return out + std::string(text::tr(kExactly));
}
