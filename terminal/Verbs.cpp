/*
 * Holds the command table as a constant array and exposes it as kVerbs. Each row gives its word,
 * short form and alternative name as catalogue ids, and either the game-screen button it presses
 * or, in three rows, the terminal's own verb instead.
 */
#include "Verbs.h"

#include "text/Text.h"

namespace {

using text::command;
using text::mark;

// word, short form, also, button, help line, takes a word, verb
constexpr VerbRow kRows[] = {
    {command("sever"), command("s"), {}, Button::North},
    {command("jug"), command("j"), {}, Button::South},
    {command("istok"), command("i"), {}, Button::East},
    {command("zapad"), command("z"), {}, Button::West},
    {command("gore"), command("g"), command("popni se"), Button::Up},
    {command("dole"), command("d"), command("sidji dole"), Button::Down},
    {command("ispitaj"), {}, {}, Button::Examine, mark("ispitaj neshto u sobi"), true},
    {command("uzmi"), {}, {}, Button::Take, mark("uzmi neshto u ranac"), true},
    {command("upotrebi"), {}, {}, Button::Use, mark("upotrebi neshto iz ranca"), true},
    {command("pogledaj"), {}, command("pogledaj okolo"), Button::LookAround, mark("pogledaj okolo")},
    {command("ranac"), {}, {}, {}, mark("shta nosish"), false, Verb::Backpack},
    {command("lice"), {}, {}, Button::Portrait, mark("pogledaj svoj portret")},
    {command("kraj"), {}, {}, Button::Quit, mark("nazad na pochetak")},
    {command("savet"), {}, {}, {}, mark("savet kad ne znash dalje"), false, Verb::Hint},
    {command("pomoc"), {}, command("?"), {}, mark("ovaj spisak"), false, Verb::Help},
};

}  // namespace

// The span views the array's fifteen rows in place, in the order they are written.
const std::span<const VerbRow> kVerbs = kRows;
