/*
 * Prints the game screen as lines of text through the terminal. showRoom writes a room in a fixed
 * order (title, description, picture line, monsters, exits, composure), then hands the backpack to
 * showBackpack, which can also be called alone. Both remember what they last printed, so an
 * unchanged picture or backpack is not repeated until newGame clears that memory.
 */
#include "RoomPrinter.h"

#include "Verbs.h"
#include "game/Told.h"
#include "text/Text.h"

#include <algorithm>
#include <cmath>

namespace {

// TRANSLATORS: opens the line that tells what the room's picture shows.
constexpr std::string_view kPicture = text::mark("Slika: ");

// Joins the words with ", " and no separator at the end: {"a","b"} gives "a, b". An empty list
// gives an empty string, which callers replace with their own word.
std::string list(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& w : words) out += (out.empty() ? "" : ", ") + w;
    return out;
}

}  // namespace

void RoomPrinter::showRoom(const Screen& screen) {
    terminal_.print("");
    terminal_.print(screen.title, Style::Title);
    terminal_.print(screen.description, Style::Text);
    if (screen.roomPicture != pictureShown_ && !screen.roomPictureText.empty())
        terminal_.print(std::string(text::tr(kPicture)) + screen.roomPictureText, Style::Picture);
    // This is set even when the picture has no text. That picture then counts as shown, and going
    // back to it prints nothing.
    pictureShown_ = screen.roomPicture;
    for (std::size_t i = 0; i < screen.monsters.size(); ++i)
        if (screen.monsters[i]) terminal_.print(told::present(static_cast<Monster>(i)), Style::Text);

    std::vector<std::string> ways;
    // Each open way by the word that goes there.
    for (const VerbRow& v : kVerbs)
        if (v.button && isMove(*v.button) && screen.open[static_cast<std::size_t>(*v.button)])
            ways.emplace_back(text::tr(text::kCommand, v.word));
    terminal_.print(std::string(text::tr("Izlazi: ")) + (ways.empty() ? std::string(text::tr("nema")) : list(ways)) +
                    ".");

    // The number as it is, the bar as the window draws it.
    const int value = static_cast<int>(std::floor(screen.composure));
    const int maximum = std::max(screen.composureMaximum, 1);
    // Integer division over ten cells: 45 shown of a maximum of 100 gives 4 '#' and 6 '-'. The
    // maximum is kept at 1 or more so that a zero cannot divide by zero.
    const int cells = 10 * screen.composureShown() / maximum;
    terminal_.print(std::string(text::tr("Prisebnost: ")) + std::to_string(value) + "/" +
                    std::to_string(screen.composureMaximum) + " [" + std::string(static_cast<std::size_t>(cells), '#') +
                    std::string(static_cast<std::size_t>(10 - cells), '-') + "]");
    showBackpack(screen, false);
    terminal_.print("");
}

void RoomPrinter::showBackpack(const Screen& screen, bool evenIfUnchanged) {
    const auto& lines = screen.backpack;
    // After newGame nothing is remembered, so the first room always prints the backpack, even an
    // empty one.
    if (!evenIfUnchanged && backpackShown_ == lines) return;
    backpackShown_ = lines;
    terminal_.print(lines.empty() ? std::string(text::tr("Ranac je prazan."))
                                  : std::string(text::tr("Ranac: ")) + list(lines) + ".");
}
