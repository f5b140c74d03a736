#include "Commands.h"

#include "Text.h"
#include "text/Text.h"

#include <array>
#include <utility>

namespace {

struct Name {
    std::string_view name;
    Verb verb;
};

// Moves have one-letter forms; the buttons' own captions work too. Each is
// matched as the current language writes it.
constexpr std::array kPlain = {
    Name{text::command("sever"), Verb::North},    Name{text::command("s"), Verb::North},
    Name{text::command("jug"), Verb::South},      Name{text::command("j"), Verb::South},
    Name{text::command("istok"), Verb::East},     Name{text::command("i"), Verb::East},
    Name{text::command("zapad"), Verb::West},     Name{text::command("z"), Verb::West},
    Name{text::command("gore"), Verb::Up},        Name{text::command("g"), Verb::Up},
    Name{text::command("popni se"), Verb::Up},    Name{text::command("dole"), Verb::Down},
    Name{text::command("d"), Verb::Down},         Name{text::command("sidji dole"), Verb::Down},
    Name{text::command("pogledaj"), Verb::Look},  Name{text::command("pogledaj okolo"), Verb::Look},
    Name{text::command("ranac"), Verb::Backpack}, Name{text::command("lice"), Verb::Face},
    Name{text::command("kraj"), Verb::Quit},      Name{text::command("savet"), Verb::Hint},
    Name{text::command("pomoc"), Verb::Help},     Name{text::command("?"), Verb::Help},
};

constexpr std::array kWithWord = {
    Name{text::command("ispitaj"), Verb::Examine},
    Name{text::command("uzmi"), Verb::Take},
    Name{text::command("upotrebi"), Verb::Use},
};

bool blank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

Command parseCommand(std::string_view line) {
    while (!line.empty() && blank(line.front())) line.remove_prefix(1);
    if (line.find_first_not_of(" \t") == std::string_view::npos) return {Verb::Nothing, {}};

    const std::string whole = lower(trimmed(line));
    for (const Name& n : kPlain)
        if (whole == text::tr(text::kCommand, n.name)) return {n.verb, {}};

    const std::size_t space = line.find(' ');
    const std::string verb = lower(line.substr(0, space));
    for (const Name& n : kWithWord) {
        if (verb != text::tr(text::kCommand, n.name)) continue;
        // "ispitaj " asks as "ispitaj" does: an empty word could match nothing.
        if (space == std::string_view::npos || space + 1 == line.size()) return {n.verb, {}};
        return {n.verb, std::string(line.substr(space + 1))};
    }
    return {Verb::Unknown, {}};
}

namespace {
constexpr std::string_view kNames[] = {text::command("sever"),    text::command("jug"),   text::command("istok"),
                                       text::command("zapad"),    text::command("gore"),  text::command("dole"),
                                       text::command("ispitaj"),  text::command("uzmi"),  text::command("upotrebi"),
                                       text::command("pogledaj"), text::command("ranac"), text::command("lice"),
                                       text::command("kraj"),     text::command("savet"), text::command("pomoc")};

// The verb each button of the game screen is pressed by.
constexpr std::pair<Button, Verb> kPressedBy[] = {
    {Button::North, Verb::North},     {Button::South, Verb::South},   {Button::East, Verb::East},
    {Button::West, Verb::West},       {Button::Up, Verb::Up},         {Button::Down, Verb::Down},
    {Button::Examine, Verb::Examine}, {Button::Take, Verb::Take},     {Button::Use, Verb::Use},
    {Button::LookAround, Verb::Look}, {Button::Portrait, Verb::Face}, {Button::Quit, Verb::Quit},
};
}  // namespace

// The verb's first name in the tables, its full one.
std::string commandLine(Button button, std::string_view word) {
    Verb verb = Verb::Unknown;
    for (const auto& [pressed, by] : kPressedBy)
        if (pressed == button) verb = by;
    std::string line;
    for (const auto& names : {std::span<const Name>(kPlain), std::span<const Name>(kWithWord)})
        for (const Name& n : names)
            if (n.verb == verb && line.empty()) line = text::tr(text::kCommand, n.name);
    if (!word.empty()) line += " " + std::string(text::tr(text::kTyped, word));
    return line;
}

const std::span<const std::string_view> kCommandNames = kNames;

const std::string_view kHelp = text::mark(
    "Komande:\n"
    "  sever (s), jug (j), istok (i), zapad (z), gore (g), dole (d): kretanje\n"
    "  ispitaj [rec]   ispitaj neshto u sobi\n"
    "  uzmi [rec]      uzmi neshto u ranac\n"
    "  upotrebi [rec]  upotrebi neshto iz ranca\n"
    "  pogledaj        pogledaj okolo\n"
    "  ranac           shta nosish\n"
    "  lice            pogledaj svoj portret\n"
    "  kraj            nazad na pochetak\n"
    "  savet           savet kad ne znash dalje\n"
    "  pomoc           ovaj spisak\n"
    "Rec se pishe tachno, malim slovima: \"ispitaj kamin\".");
