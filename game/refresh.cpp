#include "Game.h"
#include "world/Backpack.h"
#include "world/Rooms.h"

#include <optional>
#include <string>

namespace {

// Draws the room's version that holds (the last whose guard holds) and opens its exits.
void draw(const Room& room, GameState& s, ScreenKeeper& view) {
    const RoomRule* drawn = rooms::drawn(room, s);
    if (!drawn) return;
    view.setTitle(text::tr(drawn->title));
    std::string description;
    for (const Part& part : drawn->description)
        if (!part.when || part.when(s)) description += text::tr(part.text);
    view.setDescription(description);
    static_cast<Exits&>(s) = drawn->exits;
    view.loadRoomPicture(drawn->picture);
}

}  // namespace

Task<> Game::refresh() { return drawRoom(true); }

Task<> Game::drawRoom(bool attacks) {
    // Cleared however the refresh ends, the game's own end included.
    struct Release {
        bool& flag;
        ~Release() { flag = false; }
    } release{refreshing_};
    refreshing_ = true;
    screen_.refreshing();

    screen_.setComposure(static_cast<float>(s_.composure));

    screen_.clearBackpack();
    for (const BackpackLine& line : backpack(s_))
        if (line.carried) screen_.addBackpackLine(text::tr(text::kTyped, line.word));

    // Of the monsters, the vampire and the wizard strike; the ghost only bars the way.
    const auto strike = [this](Monster monster) {
        return monster == Monster::vampire ? vampireAttack() : wizardAttack();
    };
    // Only the hero's room is drawn; a monster elsewhere is hidden.
    for (const Room& room : rooms::all()) {
        const std::optional<Haunt>& haunt = room.haunt;
        if (!at(room.at())) {
            if (haunt) screen_.showMonster(haunt->monster, false);
            continue;
        }
        if (attacks && haunt && haunt->strikes == Strikes::beforeDrawn && haunt->when(s_)) {
            co_await strike(haunt->monster);
            if (ended_) co_return;
        }
        draw(room, s_, screen_);
        if (!haunt) continue;
        const bool here = haunt->when(s_);
        screen_.showMonster(haunt->monster, here);
        if (attacks && here && haunt->strikes == Strikes::afterDrawn) co_await strike(haunt->monster);
    }

    for (const Move& move : kMoves) screen_.enableMove(move.button, false);
    for (const Move& move : kMoves)
        if (s_.*move.exit == 1) screen_.enableMove(move.button, true);
    screen_.refreshed(picturesAhead());
    roomShown();
}
