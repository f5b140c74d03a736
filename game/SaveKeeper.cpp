#include "SaveKeeper.h"

#include "Game.h"
#include "text/Text.h"

#include <utility>
#include <variant>

namespace {

// What a player would miss: all but where the draws stand and the frame shown.
bool sameRest(const SavedGame& a, const SavedGame& b) {
    return a.state == b.state && a.composureMaximum == b.composureMaximum && a.picked == b.picked;
}

std::string_view causeOf(StoreTrouble trouble) {
    switch (trouble) {
        case StoreTrouble::NoFolder:
            return text::tr("folder za chuvanje ne mozhe da se napravi");
        case StoreTrouble::NoPermission:
            return text::tr("nema dozvole za chuvanje");
        case StoreTrouble::Full:
            return text::tr("nema mesta za chuvanje");
        case StoreTrouble::None:
        case StoreTrouble::Other:
            break;
    }
    return text::tr("pisanje nije uspelo");
}

}  // namespace

SaveKeeper::SaveKeeper(SaveStore& store, RandomSource& random, ScreenKeeper& screen)
    : store_(store), random_(random), screen_(screen) {}

void SaveKeeper::lookFor() {
    const std::optional<std::string> bytes = store_.read();
    if (!bytes) return;
    auto read = readSave(*bytes);
    if (auto* game = std::get_if<SavedGame>(&read)) {
        written_ = *game;
        writtenBytes_ = *bytes;
        offer(std::move(*game));
        return;
    }
    // Refused whole: kept aside for the player, never deleted, and a new game offered.
    store_.keepAside();
    screen_.setNotice(text::filled(text::tr("Sachuvana igra ne mozhe da se prochita: %1. Ostavljena je sa strane; "
                                            "mozhesh da pochnesh novu igru."),
                                   {toldReason(std::get<SaveRefusal>(read))}));
}

bool SaveKeeper::bringIn(std::string_view bytes) {
    auto read = readSave(bytes);
    if (const auto* why = std::get_if<SaveRefusal>(&read)) {
        // TRANSLATORS: a file the player chose to bring in is no saved game; %1 says why, as for a kept one.
        const std::string_view told = text::tr("Fajl ne mozhe da se uveze: %1. Nishta nije promenjeno.");
        screen_.setNotice(text::filled(told, {toldReason(*why)}));
        return false;
    }
    SavedGame game = std::get<SavedGame>(std::move(read));
    // Offered even where the store takes nothing: it can still be played, unsaved.
    offer(game);
    const StoreTrouble trouble = store_.write(bytes);
    if (trouble == StoreTrouble::None) {
        written_ = std::move(game);
        writtenBytes_ = bytes;
    } else {
        tell(trouble, false);
    }
    return true;
}

void SaveKeeper::keep(const Game& game, Rest rest) {
    // A random source that cannot say where it stands (a test's script)
    // could never continue: such a game is not kept.
    const std::string where = random_.where();
    if (where.empty()) return;
    SavedGame now = game.saved(where);
    if (rest == Rest::Played && written_ && sameRest(*written_, now)) return;
    std::string bytes = writeSave(now);
    if (bytes == writtenBytes_) return;
    if (const StoreTrouble trouble = store_.write(bytes); trouble != StoreTrouble::None) return tell(trouble, false);
    written_ = std::move(now);
    writtenBytes_ = std::move(bytes);
    offered_.reset();
    screen_.setSavedGame(false);
}

void SaveKeeper::forget() {
    store_.remove();
    offered_.reset();
    written_.reset();
    writtenBytes_.clear();
    screen_.setSavedGame(false);
}

void SaveKeeper::offerWritten() {
    if (written_) offer(*written_);
}

void SaveKeeper::finish() {
    if (const StoreTrouble trouble = store_.finish(); trouble != StoreTrouble::None) tell(trouble, true);
}

void SaveKeeper::offer(SavedGame game) {
    offered_ = std::move(game);
    screen_.setSavedGame(true);
}

// Said once while the game plays on unsaved; at the end always, for the
// next start will continue an older night, or none.
void SaveKeeper::tell(StoreTrouble trouble, bool atTheEnd) {
    if (atTheEnd) {
        screen_.setNotice(text::filled(text::tr("Igra nije sachuvana do kraja: %1. Sledeci put se nastavlja ono "
                                                "shto je poslednje sachuvano."),
                                       {causeOf(trouble)}));
        return;
    }
    if (std::exchange(toldTrouble_, true)) return;
    screen_.setNotice(
        text::filled(text::tr("Igra ne mozhe da se sachuva: %1. Igra ide dalje bez chuvanja."), {causeOf(trouble)}));
}
