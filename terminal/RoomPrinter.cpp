#include "RoomPrinter.h"

#include "game/Told.h"
#include "text/Text.h"

#include <algorithm>
#include <cmath>

namespace {

// The buttons in the order the exits are told, with the words that move.
struct Way {
    Button button;
    std::string_view word;
};
constexpr Way kWays[] = {
    {Button::North, text::command("sever")}, {Button::South, text::command("jug")},
    {Button::East, text::command("istok")},  {Button::West, text::command("zapad")},
    {Button::Up, text::command("gore")},     {Button::Down, text::command("dole")},
};

// TRANSLATORS: opens the line that tells what the room's picture shows.
constexpr std::string_view kPicture = text::mark("Slika: ");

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
    pictureShown_ = screen.roomPicture;
    for (std::size_t i = 0; i < screen.monsters.size(); ++i)
        if (screen.monsters[i]) terminal_.print(told::present(static_cast<Monster>(i)), Style::Text);

    std::vector<std::string> ways;
    for (const Way& way : kWays)
        if (screen.open[static_cast<std::size_t>(way.button)]) ways.emplace_back(text::tr(text::kCommand, way.word));
    terminal_.print(std::string(text::tr("Izlazi: ")) + (ways.empty() ? std::string(text::tr("nema")) : list(ways)) +
                    ".");

    // The number as it is, the bar as the window draws it.
    const int value = static_cast<int>(std::floor(screen.composure));
    const int maximum = std::max(screen.composureMaximum, 1);
    const int cells = 10 * screen.composureShown() / maximum;
    terminal_.print(std::string(text::tr("Prisebnost: ")) + std::to_string(value) + "/" +
                    std::to_string(screen.composureMaximum) + " [" + std::string(static_cast<std::size_t>(cells), '#') +
                    std::string(static_cast<std::size_t>(10 - cells), '-') + "]");
    showBackpack(screen, false);
    terminal_.print("");
}

void RoomPrinter::showBackpack(const Screen& screen, bool evenIfUnchanged) {
    const auto& lines = screen.backpack;
    if (!evenIfUnchanged && backpackShown_ == lines) return;
    backpackShown_ = lines;
    terminal_.print(lines.empty() ? std::string(text::tr("Ranac je prazan."))
                                  : std::string(text::tr("Ranac: ")) + list(lines) + ".");
}
