#pragma once

// What must hold on the game screen after any action the player can take,
// whatever came before. The fuzzer checks these after every action; a test
// checks them along the walkthrough and against broken screens.

#include "GameProbe.h"
#include "Recording.h"
#include "actions/Goals.h"
#include "actions/Rules.h"
#include "game/Game.h"
#include "game/Hints.h"
#include "game/Reach.h"
#include "world/Backpack.h"
#include "world/Places.h"
#include "world/Rooms.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

// The rule the refresh applies where the hero stands (the last that holds),
// or nullptr when no room of the catalogue is there.
inline const RoomRule* applyingRule(const GameState& s) {
    const RoomRule* found = nullptr;
    for (const Room& room : rooms::all())
        for (const RoomRule& rule : room)
            if (rule.at == where(s) && (!rule.when || rule.when(s))) found = &rule;
    return found;
}

// Whether the game takes the step a hint names, where the hero stands: an
// open way not barred, a word some rule of its book answers there, a thing
// to use that is carried.
inline bool takes(const Game& game, const hints::Step& step) {
    const GameState& s = game.state();
    const auto answers = [&](std::span<const ActionRule> book) {
        return std::any_of(book.begin(), book.end(), [&](const ActionRule& r) { return r.fires(step.word, s); });
    };
    const auto lines = backpack(s);
    switch (step.button) {
        case Button::Examine:
            return answers(examineBook());
        case Button::Take:
            return answers(takeBook());
        case Button::Use:
            return answers(useBook()) && std::any_of(lines.begin(), lines.end(), [&](const BackpackLine& l) {
                       return l.carried && l.word == step.word;
                   });
        default:
            break;
    }
    if (!isMove(step.button)) return true;
    const auto bars = reach::bars();
    return game.screen().isOpen(step.button) && std::none_of(bars.begin(), bars.end(), [&](const reach::Bar& bar) {
               return bar.at == where(s) && bar.move == step.button && !bar.passes(s);
           });
}

// Every invariant that does not hold, in words; empty when all hold.
inline std::vector<std::string> brokenInvariants(const Game& game, const RecordingView& view) {
    const GameState& s = game.state();
    const Position here = where(s);
    std::vector<std::string> broken;
    const std::string where =
        "(" + std::to_string(s.x) + ", " + std::to_string(s.y) + ", " + std::to_string(s.floor) + ")";

    const RoomRule* rule = applyingRule(s);
    if (!rule) {
        broken.push_back("the hero stands at " + where + ", in no room of the catalogue");
    } else {
        if (static_cast<const Exits&>(s) != rule->exits)
            broken.push_back("the exits at " + where + " are not those of \"" + std::string(rule->title) + "\"");
        if (view.title != rule->title) broken.push_back("the screen shows \"" + view.title + "\" at " + where);
    }

    const std::pair<Button, int> buttons[] = {
        {Button::North, s.north}, {Button::West, s.west}, {Button::South, s.south},
        {Button::East, s.east},   {Button::Up, s.up},     {Button::Down, s.down},
    };
    for (const auto& [button, exit] : buttons)
        if (view.isEnabled(button) != (exit == 1))
            broken.push_back(std::string(name(button)) + (exit == 1 ? " is disabled" : " is enabled") +
                             " against its exit at " + where);

    // Each monster stands on screen exactly while he haunts the hero's room.
    const std::pair<Monster, bool> monsters[] = {
        {Monster::ghost, here == place::backyard && s.monkAtRest == 0},
        {Monster::wizard, here == place::library && s.wizardDead == 0},
        {Monster::vampire, here == place::crypt && s.vampire == Vampire::loose},
    };
    for (const auto& [monster, haunts] : monsters)
        if (view.isVisible(monster) != haunts)
            broken.push_back(std::string(name(monster)) + (haunts ? " is hidden" : " is shown") + " at " + where);

    std::vector<std::string> carried;
    for (const BackpackLine& line : backpack(s))
        if (line.carried) carried.emplace_back(line.word);
    if (view.backpack != carried) broken.push_back("the backpack list differs from the carried flags");

    // Every state a play reaches, at rest, has a hint whose step the game takes.
    if (!game.handlers().busy() && !game.ended()) {
        const hints::Next hint = hints::next(s, game.escaped());
        if (hint.goal == &lostGoal() || !takes(game, hint.step))
            broken.push_back("no hint at " + where + " that the game takes (" + std::string(hint.goal->name) + ")");
    }

    if (GameProbe::nestedRefreshes(game) != 0)
        broken.push_back(std::to_string(GameProbe::nestedRefreshes(game)) + " refresh(es) began inside another");
    return broken;
}
