// Saved games: what is kept and when, continuing where the game stood, and
// files that are no saved game, refused whole.
#include "game/SavedGame.h"
#include "game/Session.h"
#include "support/Invariants.h"
#include "support/Night.h"
#include "support/Recording.h"
#include "support/Walkthrough.h"
#include "text/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <variant>

namespace {

using Strings = std::vector<std::string>;

// The bytes with one line's value changed and the sum written anew, as a
// hand that knew the format would.
std::string withLine(std::string bytes, const std::string& key, const std::string& value) {
    const std::size_t at = bytes.find("\n" + key + " ");
    if (at != std::string::npos) {
        const std::size_t end = bytes.find('\n', at + 1);
        bytes.replace(at + 1, end - at - 1, key + " " + value);
    } else {
        bytes.insert(bytes.find("\nsum "), "\n" + key + " " + value);
    }
    return summed(bytes.substr(0, bytes.rfind("sum ")));
}

}  // namespace

TEST(SavedGames, AContinuedGameGivesFromThereOnWhatTheUnbrokenGameGives) {
    const std::size_t steps = walkthrough().size();
    MemoryStore unbrokenStore;
    Night unbroken(unbrokenStore);
    unbroken.session.openGame(0, false);
    std::vector<Strings> after(steps + 1);
    for (std::size_t cut = 0; cut < steps; ++cut) after[cut] = unbroken.play(cut, cut + 1);

    for (const std::size_t cut : {std::size_t{1}, std::size_t{9}, std::size_t{22}, std::size_t{40}, steps - 1}) {
        SCOPED_TRACE("cut after step " + std::to_string(cut));
        MemoryStore store;
        {
            Night first(store);
            first.session.openGame(0, false);
            first.play(0, cut);
        }  // the program is gone: only the store is left
        ASSERT_TRUE(store.bytes);
        Night second(store, 1);  // another seed: the saved game's random source goes on
        ASSERT_TRUE(second.session.screen().savedGame);
        second.session.continueGame(false);
        EXPECT_TRUE(brokenInvariants(*second.session.game(), second.view).empty());
        for (std::size_t i = cut; i < steps; ++i) ASSERT_EQ(second.play(i, i + 1), after[i]) << "step " << i + 1;
    }
}

TEST(SavedGames, KeptWhileAGameIsUnderWayAndGoneWhenItEnds) {
    MemoryStore store;
    Night run(store);
    run.session.openGame(0, false);
    EXPECT_FALSE(store.bytes) << "a new game with no press of its own saves nothing";
    run.play(0, 2);
    ASSERT_TRUE(store.bytes);
    run.session.press(Button::Quit);
    EXPECT_FALSE(store.bytes) << "KRAJ ends the game and its save";

    // Closed through the window's frame: KRAJ on screen, but the night is
    // broken off, kept and offered again.
    run.session.openGame(0, false);
    run.play(0, 2);
    const std::optional<std::string> broken = store.bytes;
    EXPECT_EQ(run.session.breakOff(), Pressed::Taken);
    EXPECT_EQ(run.session.screen().window, Screen::Window::Title);
    EXPECT_EQ(store.bytes, broken);
    EXPECT_TRUE(run.session.screen().savedGame);
    run.session.continueGame(false);
    EXPECT_EQ(run.session.screen().window, Screen::Window::Game);

    // A game left before its first press leaves the saved one alone.
    run.session.openGame(0, false);
    run.play(0, 2);
    const std::optional<std::string> kept = store.bytes;
    Night next(store);
    EXPECT_TRUE(next.session.screen().savedGame);
    next.session.openGame(0, false);
    next.session.press(Button::Quit);
    EXPECT_EQ(store.bytes, kept);
    EXPECT_TRUE(next.session.screen().savedGame) << "still offered on the title";

    // The escape ends nothing.
    run.play(2, walkthrough().size());
    EXPECT_EQ(run.view.events.back(), Event::Escape);
    EXPECT_TRUE(store.bytes);

    // The vampire's kill ends the game, and its save.
    GameState& s = run.session.state();
    s.x = 1, s.y = 2, s.floor = 0;
    s.vampire = Vampire::loose;
    s.medallion.carried = false;
    run.session.press(Button::LookAround);
    EXPECT_EQ(run.session.screen().window, Screen::Window::Closed);
    EXPECT_FALSE(store.bytes);
}

TEST(SavedGames, AFileThatIsNoSavedGameIsRefusedWholeAndKeptAside) {
    MemoryStore made;
    Night run(made);
    run.session.openGame(3, false);
    run.play(0, 12);
    const std::string good = *made.bytes;
    ASSERT_TRUE(std::holds_alternative<SavedGame>(readSave(good)));

    std::string cutInHalf = good.substr(0, good.size() / 2);
    std::string flipped = good;
    flipped[flipped.find("\ncomposure ") + 12] ^= 1;  // a digit of the composure, the sum left
    const struct {
        const char* what;
        std::string bytes;
        SaveRefusal why;
    } cases[] = {
        {"empty", "", SaveRefusal::Empty},
        {"huge", good + std::string(kMostSaveBytes, '#'), SaveRefusal::Huge},
        {"another file", "<html>not a game</html>\n", SaveRefusal::NotASave},
        {"newer", "mrkodol-save 2\n" + good.substr(good.find('\n') + 1), SaveRefusal::Newer},
        {"older", "mrkodol-save 0\n" + good.substr(good.find('\n') + 1), SaveRefusal::Older},
        {"cut short", cutInHalf, SaveRefusal::CutShort},
        {"cut before its sum", good.substr(0, good.rfind("sum ")), SaveRefusal::CutShort},
        {"altered", flipped, SaveRefusal::Altered},
        {"a room off the grid", withLine(good, "x", "9"), SaveRefusal::Unreachable},
        {"at no room", withLine(withLine(good, "x", "3"), "y", "0"), SaveRefusal::Unreachable},
        {"exits its room has not", withLine(good, "down", "1"), SaveRefusal::Unreachable},
        {"composure above its maximum", withLine(good, "composure", "18"), SaveRefusal::Unreachable},
        {"an item in two states", withLine(good, "dagger", "1") + "dagger 0\n", SaveRefusal::CutShort},
        {"a line twice", withLine(withLine(good, "monkAtRest", "0"), "extra", "1"), SaveRefusal::Unreachable},
        {"a state out of range", withLine(good, "vampire", "7"), SaveRefusal::Unreachable},
        {"a portrait no game shows", withLine(good, "portrait", "/etc/passwd"), SaveRefusal::Unreachable},
        {"a line picked that is not listed", withLine(good, "picked", "16"), SaveRefusal::Unreachable},
        {"a random source drawn beyond reason", withLine(good, "random", "1 99999999999"), SaveRefusal::Unreachable},
    };
    for (const auto& c : cases) {
        const auto read = readSave(c.bytes);
        ASSERT_TRUE(std::holds_alternative<SaveRefusal>(read)) << c.what;
        EXPECT_EQ(std::get<SaveRefusal>(read), c.why) << c.what;

        // Told in the player's language, kept aside, and a new game offered.
        MemoryStore store;
        store.bytes = c.bytes;
        Night refused(store);
        EXPECT_FALSE(refused.session.screen().savedGame) << c.what;
        EXPECT_EQ(store.asideBytes, c.bytes) << c.what;
        EXPECT_EQ(refused.session.screen().notice.text.rfind("Sachuvana igra ne mozhe da se prochita: ", 0), 0u)
            << refused.session.screen().notice.text;
        refused.session.continueGame(false);
        EXPECT_EQ(refused.session.screen().window, Screen::Window::Title) << c.what;
    }
}

// Each field within its range, the sum made anew, but no play leads there:
// refused whole. And some that a play does reach, read.
TEST(SavedGames, AStateNoPlayReachesIsRefused) {
    MemoryStore made;
    Night run(made);
    run.session.openGame(0, false);
    run.play(0, 12);  // in the bedroom: the dagger and the ring taken, nothing else done
    const std::string good = *made.bytes;
    const SavedGame at = std::get<SavedGame>(readSave(good));
    ASSERT_FALSE(at.state.axe.carried || at.state.scroll.carried || at.state.shovel.carried);
    const long draws = std::stol(at.random.substr(at.random.find(' ') + 1));
    const std::string lowest = std::to_string(at.composureMaximum - draws / 3);
    const std::string belowIt = std::to_string(at.composureMaximum - draws / 3 - 1);

    const std::string inTheCellar =
        withLine(withLine(withLine(withLine(good, "x", "2"), "floor", "0"), "east", "0"), "up", "1");
    const struct {
        const char* what;
        std::string bytes;
        bool reached;
    } cases[] = {
        {"the cellar wall broken with no axe ever carried", withLine(good, "wallBroken", "1"), false},
        {"the ghost gone", withLine(good, "ghost", "0"), false},
        {"the rope carried with the monk still hanging", withLine(good, "rope", "1"), false},
        {"the crypt's slab moved with no scroll", withLine(good, "slabMoved", "1"), false},
        {"the treasure carried with no shovel", withLine(good, "treasure", "1"), false},
        {"the axe carried with the ghost still barring the way", withLine(good, "axe", "1"), false},
        {"the scroll carried with the wizard alive", withLine(good, "scroll", "1"), false},
        {"the monk at rest without the bible", withLine(good, "monkAtRest", "1"), false},
        {"the hero in the cellar with no rope to go down by", inTheCellar, false},
        {"composure at -900000", withLine(good, "composure", "-900000"), false},
        {"composure below what the draws allow", withLine(good, "composure", belowIt), false},
        {"composure as low as the draws allow", withLine(good, "composure", lowest), true},
        {"the monk at rest, the bible found", withLine(withLine(good, "monkAtRest", "1"), "bible", "1"), true},
    };
    for (const auto& c : cases) {
        const auto read = readSave(c.bytes);
        EXPECT_EQ(std::holds_alternative<SavedGame>(read), c.reached) << c.what;
        if (!c.reached && std::holds_alternative<SaveRefusal>(read)) {
            EXPECT_EQ(std::get<SaveRefusal>(read), SaveRefusal::Unreachable) << c.what;
        }
    }
}

TEST(SavedGames, ThePlayerIsToldInHisLanguage) {
    MemoryStore store;
    store.bytes = "mrkodol-save 9\n";
    text::use("en");
    Night refused(store);
    const std::string notice = refused.session.screen().notice.text;
    text::use(text::kSource);
    EXPECT_NE(notice.find("newer"), std::string::npos) << notice;
    EXPECT_EQ(notice.find("Sachuvana"), std::string::npos) << notice;
}

// A store that fails at once, or only later, as a writer of its own would.
class FailingStore final : public SaveStore {
public:
    StoreTrouble atOnce = StoreTrouble::None, atTheEnd = StoreTrouble::None;
    int writes = 0;
    std::optional<std::string> read() override { return std::nullopt; }
    StoreTrouble write(std::string_view) override {
        ++writes;
        return atOnce;
    }
    void remove() override {}
    void keepAside() override {}
    StoreTrouble finish() override { return std::exchange(atTheEnd, StoreTrouble::None); }
};

// Where the store keeps nothing, the game plays on and says so once, by the cause.
TEST(SavedGames, AStoreThatTakesNothingIsToldOnceByItsCauseAndTheGamePlaysOn) {
    const std::pair<StoreTrouble, std::string> causes[] = {
        {StoreTrouble::Full, "nema mesta za chuvanje"},
        {StoreTrouble::NoPermission, "nema dozvole za chuvanje"},
        {StoreTrouble::NoFolder, "folder za chuvanje ne mozhe da se napravi"},
        {StoreTrouble::Other, "pisanje nije uspelo"},
    };
    for (const auto& [trouble, cause] : causes) {
        FailingStore failing;
        failing.atOnce = trouble;
        Night run(failing);
        run.session.openGame(0, false);
        run.play(0, 6);
        ASSERT_EQ(run.view.notices.size(), 1u) << cause;
        EXPECT_EQ(run.view.notices.front(), "Igra ne mozhe da se sachuva: " + cause + ". Igra ide dalje bez chuvanja.");
        EXPECT_GE(failing.writes, 5);
        EXPECT_EQ(run.session.screen().title, walkthrough()[5].room);
    }
}

// The writes a store carries out later fail unseen until it is asked at the
// end: the program's end waits for them and tells the player, whichever way
// it ends.
TEST(SavedGames, AWriteThatFailsLaterIsToldAtTheEnd) {
    const std::string told =
        "Igra nije sachuvana do kraja: nema mesta za chuvanje. Sledeci put se nastavlja ono shto je poslednje "
        "sachuvano.";
    for (const bool fromOutside : {true, false}) {
        FailingStore failing;
        failing.atTheEnd = StoreTrouble::Full;
        Night run(failing);
        run.session.openGame(0, false);
        run.play(0, 4);
        EXPECT_TRUE(run.view.notices.empty());
        if (fromOutside) {
            run.session.end();  // the terminal's Ctrl-D, the desktop logging out
        } else {
            run.session.breakOff();
            run.session.leave();  // IZLAZ
            EXPECT_EQ(run.session.screen().window, Screen::Window::Closed);
        }
        EXPECT_EQ(run.view.notices, std::vector<std::string>{told}) << (fromOutside ? "from outside" : "IZLAZ");
    }
}

// A game left open writes nothing until the player acts: an idle tick moves
// only the portrait and the draws, which the next write carries; a scare that
// costs composure is written.
TEST(SavedGames, AGameLeftIdleWritesOnlyWhatAPlayerWouldMiss) {
    FailingStore counting;
    Night run(counting, 7);
    run.session.setClock(Clock::Real);
    run.session.openGame(0, false);
    run.session.timeIs(0);
    run.play(0, 3);  // at the courtyard, the game under way
    const int writesBefore = counting.writes;
    const int composureBefore = run.session.state().composure;
    for (long long ms = 0; ms <= 60'000; ms += 250) run.session.timeIs(ms);
    const int scares = composureBefore - run.session.state().composure;
    ASSERT_GE(scares, 1) << "a minute of this seed's ticks holds a scare";
    EXPECT_EQ(counting.writes - writesBefore, scares);

    MemoryStore store;
    Night idle(store, 7);
    idle.session.setClock(Clock::Real);
    idle.session.openGame(0, false);
    idle.session.timeIs(0);
    idle.play(0, 3);
    const std::string atRest = *store.bytes;
    for (long long ms = 0; ms <= 60'000; ms += 250) idle.session.timeIs(ms);
    idle.session.saveNow();  // as the front end goes: where the draws stand now is kept
    EXPECT_NE(*store.bytes, atRest);
    EXPECT_EQ(std::get<SavedGame>(readSave(*store.bytes)).random, idle.random.where());
}

// The loader's fuzzer starts from these: they must stay saves it reads.
TEST(SavedGames, TheFuzzersSeedsAreRealSaves) {
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(MRKODOL_SOURCE_DIR "/tests/fuzz/saves")) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        EXPECT_TRUE(std::holds_alternative<SavedGame>(readSave(bytes))) << entry.path();
        ++seeds;
    }
    EXPECT_GE(seeds, 3);
}

// The browser's import: read as a stored game is, and a file that is none
// changes nothing kept.
TEST(SavedGames, AGameBroughtInIsReadAsAStoredOneAndARefusedOneChangesNothing) {
    MemoryStore made;
    Night first(made);
    first.session.openGame(0, false);
    first.play(0, 9);
    const std::string game = *made.bytes;
    first.play(9, 12);
    const std::string other = *made.bytes;

    MemoryStore store;
    store.bytes = other;
    Night run(store);
    const std::string half = game.substr(0, game.size() / 2);
    for (const std::string& bad : {half, half, std::string("<html></html>\n")}) {
        const unsigned before = run.session.screen().notice.id;
        EXPECT_FALSE(run.session.bringIn(bad));
        EXPECT_GT(run.session.screen().notice.id, before) << "the same words again are a new notice";
        EXPECT_EQ(run.session.screen().notice.text.rfind("Fajl ne mozhe da se uveze: ", 0), 0u)
            << run.session.screen().notice.text;
        EXPECT_EQ(store.bytes, other);
        EXPECT_FALSE(store.asideBytes) << "a refused file is the player's, not set aside";
        EXPECT_TRUE(run.session.screen().savedGame);
    }
    EXPECT_TRUE(run.session.bringIn(game));
    EXPECT_EQ(store.bytes, game);
    run.session.continueGame(false);
    EXPECT_EQ(run.session.screen().title, walkthrough()[8].room);
    EXPECT_EQ(run.view.notices.size(), 3u) << "each told once, however the screen changes after";
    EXPECT_FALSE(run.session.bringIn(other)) << "only on the title";
    EXPECT_EQ(run.session.screen().title, walkthrough()[8].room);
}

// A pick is a rest the player would miss: kept at once.
TEST(SavedGames, APickIsKeptAtOnce) {
    MemoryStore store;
    {
        Night run(store);
        run.session.openGame(0, false);
        run.play(0, 9);
        ASSERT_GE(run.session.screen().backpack.size(), 2u);
        run.session.pick(1);
        ASSERT_TRUE(store.bytes);
        EXPECT_EQ(std::get<SavedGame>(readSave(*store.bytes)).picked, 1);
    }
    Night next(store);
    next.session.continueGame(false);
    EXPECT_EQ(next.session.screen().selected, 1);
}

// Every field of the record goes through a save and back, at every rest of
// the walkthrough and of a second night after it: a field the save leaves
// out differs once the game has changed it. (The fuzzer checks the same at
// every rest it reaches.)
TEST(SavedGames, EveryFieldOfTheRecordGoesThroughASave) {
    MemoryStore store;
    Night run(store);
    for (int night = 0; night < 2; ++night) {
        run.session.openGame(night * 5, false);
        for (std::size_t i = 0; i < walkthrough().size(); ++i) {
            run.play(i, i + 1);
            const SavedGame saved = run.session.game()->saved(run.random.where());
            const auto read = readSave(writeSave(saved));
            ASSERT_TRUE(std::holds_alternative<SavedGame>(read)) << "night " << night + 1 << ", step " << i + 1;
            EXPECT_EQ(std::get<SavedGame>(read).state, saved.state) << "night " << night + 1 << ", step " << i + 1;
        }
        run.session.press(Button::Quit);
    }
}
