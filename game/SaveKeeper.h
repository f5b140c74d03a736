#pragma once

#include "SavedGame.h"
#include "ScreenKeeper.h"
#include "state/Random.h"
#include "state/SaveStore.h"

#include <optional>
#include <string>
#include <string_view>

class Game;

// When and what of a game is kept in the front end's store, and what the
// player is told of it. A game is written at the rests a player would miss:
// whatever changed the record, the composure, the line picked; a rest that
// moved only the portrait and the random draws (an idle tick) is carried by
// the next write, so a game left open writes nothing. The saved game found
// at the start is offered on the title until continued or replaced.
class SaveKeeper {
public:
    SaveKeeper(SaveStore& store, RandomSource& random, ScreenKeeper& screen);
    SaveKeeper(const SaveKeeper&) = delete;
    SaveKeeper& operator=(const SaveKeeper&) = delete;

    // The store's saved game: offered, or set aside with a word to the
    // player when it cannot be read.
    void lookFor();
    // A saved game brought in from elsewhere: offered and kept, or refused
    // whole with a word to the player, and nothing kept changes.
    bool bringIn(std::string_view bytes);
    // The saved game offered on the title, or nullptr.
    const SavedGame* offered() const { return offered_ ? &*offered_ : nullptr; }

    // The game at rest: written if it holds what a player would miss since
    // the last write, or, as the front end goes, anything at all.
    enum class Rest { Played, Going };
    void keep(const Game& game, Rest rest);
    // The game has ended: its save goes.
    void forget();
    // The game was broken off: what was last written is offered again.
    void offerWritten();
    // The program ends: every write carried out, and trouble met on the
    // way told now, whether or not it was told before.
    void finish();

private:
    void offer(SavedGame game);
    void tell(StoreTrouble trouble, bool atTheEnd);

    SaveStore& store_;
    RandomSource& random_;
    ScreenKeeper& screen_;
    std::optional<SavedGame> offered_;  // read at load, until continued or replaced
    std::optional<SavedGame> written_;  // the game as last kept
    std::string writtenBytes_;
    bool toldTrouble_ = false;
};
