/*
 * Shows the game on a terminal as text: rooms, the backpack, two portrait frames, message boxes
 * and input boxes. A box's callback is kept until the play loop calls close() for a message or
 * answer() for a word. A terminal that is not interactive closes messages at once, and a word
 * already held in answer_ answers an input box without asking. newGame clears the remembered
 * backpack and any pending box callbacks.
 */
#include "TerminalView.h"

#include "text/Text.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The buttons in the order the exits are told, with the words that move.
struct Way {
    MoveButton button;
    std::string_view word;
};
// This array's order, not the button numbers, sets the order in which exits are listed.
constexpr Way kWays[] = {
    {MoveButton::North, text::command("sever")}, {MoveButton::South, text::command("jug")},
    {MoveButton::East, text::command("istok")},  {MoveButton::West, text::command("zapad")},
    {MoveButton::Up, text::command("gore")},     {MoveButton::Down, text::command("dole")},
};

// Indexed by a monster's position in the screen's monsters list.
constexpr std::string_view kPresent[] = {
    text::mark("Pred tobom stoji duh."),         // dooh
    text::mark("Pred tobom stoji charobnjak."),  // crb
    text::mark("Pred tobom stoji vampir."),      // rampir
};

std::string list(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& w : words) out += (out.empty() ? "" : ", ") + w;
    return out;
}

}  // namespace

TerminalView::TerminalView(Terminal& terminal) : terminal_(terminal) {}

void TerminalView::newGame() {
    backpackShown_.reset();
    leftForTitle_ = false;
    closed_ = {};
    answered_ = {};
}

void TerminalView::loadPortrait(std::string_view relPath) {
    // The ambient timer's frames change nothing worth a line.
    if (relPath == "/resursi/strah.gif")
        terminal_.print(text::tr("Neshto te je preplashilo do srzi!"), Style::Alarm);
    else if (relPath == "/resursi/ludak.gif")
        terminal_.print(text::tr("Iz portreta te gleda lice ludaka."), Style::Text);
}

void TerminalView::message(std::string_view text, std::function<void()> closed) {
    terminal_.print(text, Style::Text);
    // A terminal that is not interactive has no Enter to wait for, so the game resumes at once; an
    // interactive one waits for close().
    if (terminal_.interactive())
        closed_ = std::move(closed);
    else
        closed();
}

void TerminalView::input(std::string_view prompt, std::function<void(std::string)> answered) {
    // A word already given answers the box at once, without printing the prompt, and is used only
    // once.
    if (answer_) {
        std::string word = std::move(*answer_);
        answer_.reset();
        return answered(std::move(word));
    }
    terminal_.print(prompt, Style::Text);
    answered_ = std::move(answered);
}

// Taken before the call: the game it resumes may open the next box at once.
void TerminalView::close() {
    if (auto closed = std::exchange(closed_, {})) closed();
}

void TerminalView::answer(std::string word) {
    // Like close(), the callback is taken out before the call, so an answer that opens another
    // input box keeps that box's callback. With no callback pending, the word is dropped.
    if (auto answered = std::exchange(answered_, {})) answered(std::move(word));
}

void TerminalView::showRoom(const Screen& screen) {
    terminal_.print("");
    terminal_.print(screen.title, Style::Title);
    terminal_.print(screen.description, Style::Text);
    for (std::size_t i = 0; i < screen.monsters.size(); ++i)
        if (screen.monsters[i]) terminal_.print(text::tr(kPresent[i]), Style::Text);

    std::vector<std::string> ways;
    // Each exit whose button is open in screen.open is named by its translated command word; with
    // none open the line reads "nema".
    for (const Way& way : kWays)
        if (screen.open[static_cast<std::size_t>(way.button)]) ways.emplace_back(text::tr(text::kCommand, way.word));
    terminal_.print(std::string(text::tr("Izlazi: ")) + (ways.empty() ? std::string(text::tr("nema")) : list(ways)) +
                    ".");

    // The number as it is, the bar as the window draws it.
    const int value = static_cast<int>(std::floor(screen.composure));
    const int maximum = std::max(screen.composureMaximum, 1);
    // A bar of ten cells: 7 shown of a maximum of 20 gives 70/20 = 3 cells, "###-------".
    const int cells = 10 * screen.composureShown() / maximum;
    terminal_.print(std::string(text::tr("Prisebnost: ")) + std::to_string(value) + "/" +
                    std::to_string(screen.composureMaximum) + " [" + std::string(static_cast<std::size_t>(cells), '#') +
                    std::string(static_cast<std::size_t>(10 - cells), '-') + "]");
    showBackpack(screen, false);
    terminal_.print("");
}

void TerminalView::showBackpack(const Screen& screen, bool evenIfUnchanged) {
    const auto& lines = screen.backpack;
    // The same rule as RoomPrinter's: the backpack is printed only when its lines differ from the
    // last shown, unless forced.
    if (!evenIfUnchanged && backpackShown_ == lines) return;
    backpackShown_ = lines;
    terminal_.print(lines.empty() ? std::string(text::tr("Ranac je prazan."))
                                  : std::string(text::tr("Ranac: ")) + list(lines) + ".");
}
