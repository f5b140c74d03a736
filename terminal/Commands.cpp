#include "Commands.h"

#include "Text.h"

#include <array>

namespace {

struct Name {
    std::string_view name;
    Verb verb;
};

// Moves have one-letter forms; the buttons' own captions work too.
constexpr std::array kPlain = {
    Name{"sever", Verb::North},     Name{"s", Verb::North},          Name{"jug", Verb::South},
    Name{"j", Verb::South},           Name{"istok", Verb::East},      Name{"i", Verb::East},
    Name{"zapad", Verb::West},     Name{"z", Verb::West},          Name{"gore", Verb::Up},
    Name{"g", Verb::Up},          Name{"popni se", Verb::Up},    Name{"dole", Verb::Down},
    Name{"d", Verb::Down},          Name{"sidji dole", Verb::Down},  Name{"pogledaj", Verb::Look},
    Name{"pogledaj okolo", Verb::Look}, Name{"ranac", Verb::Backpack}, Name{"lice", Verb::Face},
    Name{"kraj", Verb::Quit},       Name{"pomoc", Verb::Help},      Name{"?", Verb::Help},
};

constexpr std::array kWithWord = {
    Name{"ispitaj", Verb::Examine},
    Name{"uzmi", Verb::Take},
    Name{"upotrebi", Verb::Use},
};

bool blank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

Command parseCommand(std::string_view line) {
    while (!line.empty() && blank(line.front())) line.remove_prefix(1);
    if (line.find_first_not_of(" \t") == std::string_view::npos) return {Verb::Nothing, {}};

    const std::string whole = lower(trimmed(line));
    for (const Name& n : kPlain)
        if (whole == n.name) return {n.verb, {}};

    const std::size_t space = line.find(' ');
    const std::string verb = lower(line.substr(0, space));
    for (const Name& n : kWithWord) {
        if (verb != n.name) continue;
        // "ispitaj " asks as "ispitaj" does: an empty word could match nothing.
        if (space == std::string_view::npos || space + 1 == line.size()) return {n.verb, {}};
        return {n.verb, std::string(line.substr(space + 1))};
    }
    return {Verb::Unknown, {}};
}

namespace {
constexpr std::string_view kNames[] = {"sever", "jug",   "istok", "zapad", "gore", "dole",  "ispitaj",
                                       "uzmi",  "upotrebi", "pogledaj", "ranac", "lice", "kraj", "pomoc"};
}  // namespace

const std::span<const std::string_view> kCommandNames = kNames;

const std::string_view kHelp =
    "Komande:\n"
    "  sever (s), jug (j), istok (i), zapad (z), gore (g), dole (d): kretanje\n"
    "  ispitaj [rec]   ispitaj neshto u sobi\n"
    "  uzmi [rec]      uzmi neshto u ranac\n"
    "  upotrebi [rec]  upotrebi neshto iz ranca\n"
    "  pogledaj        pogledaj okolo\n"
    "  ranac           shta nosish\n"
    "  lice            pogledaj svoj portret\n"
    "  kraj            nazad na pochetak\n"
    "  pomoc           ovaj spisak\n"
    "Rec se pishe tachno, malim slovima: \"ispitaj kamin\".";
