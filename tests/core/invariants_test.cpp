// The fuzzer's invariants and its player: they hold along the walkthrough,
// they catch a broken screen, and the seed corpus plays as it should.
#include "support/Invariants.h"
#include "ActionFixture.h"
#include "support/ActionPlayer.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// Reads the whole file as raw bytes; if the file cannot be opened, the stream yields nothing and
// the result is empty.
std::vector<std::uint8_t> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The corpus folder comes from the build definition MRKODOL_FUZZ_CORPUS.
const std::filesystem::path kCorpus = MRKODOL_FUZZ_CORPUS;

}  // namespace

class Invariants : public ActionFixture {};

TEST_F(Invariants, HoldAfterEveryStepOfTheWalkthrough) {
    s.composure = 20;
    game.begin(false);
    // The invariants are checked once before any step as well, so a broken start is reported on
    // its own.
    EXPECT_EQ(brokenInvariants(game, view), Strings{});
    int n = 0;
    for (const WalkStep& step : walkthrough()) {
        ++n;
        press(step.act, step.word);
        // ASSERT stops at the first broken step, and n names that step counting from 1.
        ASSERT_EQ(brokenInvariants(game, view), Strings{}) << "step " << n;
    }
}

struct Breakage {
    const char* what;
    std::function<void(GameState&, RecordingView&)> breakIt;
    const char* caught;  // the start of one line of the report
};

// Each case resets the game, starts it, steps north and confirms the screen holds before breaking
// one thing, so the reported line can only come from that breakage.
TEST_F(Invariants, CatchEachWayTheScreenCanGoWrong) {
    const Breakage cases[] = {
        {"hero off the map",
         [](GameState& s, RecordingView&) {
             s.x = 3;
             s.y = 1;
         },
         "the hero stands at (3, 1, 1)"},
        {"hero between floors", [](GameState& s, RecordingView&) { s.floor = 0; }, "the hero stands at (2, 1, 0)"},
        {"exit opened", [](GameState& s, RecordingView&) { s.down = 1; }, "the exits at (2, 1, 1)"},
        {"exit closed", [](GameState& s, RecordingView&) { s.south = 0; }, "the exits at (2, 1, 1)"},
        {"another room's title", [](GameState&, RecordingView& v) { v.title = "Pristaniste"; }, "the screen shows"},
        {"button enabled", [](GameState&, RecordingView& v) { v.enabled[4] = true; }, "Command5 is enabled"},
        {"button disabled", [](GameState&, RecordingView& v) { v.enabled[2] = false; }, "Command3 is disabled"},
        {"a monster out of his room", [](GameState&, RecordingView& v) { v.visible[2] = true; }, "rampir is shown"},
        {"a monster missing from his room", [](GameState& s, RecordingView&) { putHero(s, place::backyard); },
         "dooh is hidden"},
        {"flag without its line", [](GameState& s, RecordingView&) { s.dagger.carried = true; }, "the backpack list"},
        {"line without its flag", [](GameState&, RecordingView& v) { v.backpack = {"mapa"}; }, "the backpack list"},
        {"lines out of order",
         [](GameState& s, RecordingView& v) {
             s.dagger.carried = s.matches.carried = true;
             v.backpack = {"bodez", "shibice"};
         },
         "the backpack list"},
    };
    for (const Breakage& c : cases) {
        // The view's backpack is cleared as well as the state, because earlier cases write lines
        // into it.
        s = GameState{};
        view.backpack.clear();
        game.begin(false);
        game.press(Button::North);  // in front of the house: north and south open
        ASSERT_EQ(brokenInvariants(game, view), Strings{}) << c.what;
        c.breakIt(s, view);
        const Strings broken = brokenInvariants(game, view);
        // A case passes if any line of the report begins with its expected text; other lines the
        // same breakage causes are allowed.
        EXPECT_TRUE(std::ranges::any_of(broken, [&](const std::string& b) { return b.rfind(c.caught, 0) == 0; }))
            << c.what << ": " << ::testing::PrintToString(broken);
    }
}

TEST_F(Invariants, CatchARefreshInsideAnother) {
    placeIn(place::library, nullptr);  // the wizard alive
    bool once = false;
    // std::exchange sets once to true and returns its old value, so only the first message starts
    // the nested refresh; later messages, including those the nested refresh shows, do not
    // recurse.
    view.onMessage = [&](const std::string&) {
        if (!std::exchange(once, true)) game.runRefresh();  // while the lightning's box is open
    };
    game.runRefresh();
    const Strings broken = brokenInvariants(game, view);
    // Exactly one report is expected: the nested refresh itself and nothing it disturbed.
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(broken[0], "1 refresh(es) began inside another");
}

// To write the walkthrough seed anew after the walkthrough changed:
//   MRKODOL_WRITE_SEED=1 ./core_tests --gtest_filter='FuzzCorpus.*'
TEST(FuzzCorpus, TheWalkthroughSeedPlaysToTheEscape) {
    const std::vector<std::uint8_t> encoded = fuzzing::encode(walkthrough());
    // With MRKODOL_WRITE_SEED set, the seed file is rewritten before the comparison, so that run
    // passes and leaves the new bytes on disk.
    if (std::getenv("MRKODOL_WRITE_SEED"))
        std::ofstream(kCorpus / "walkthrough", std::ios::binary)
            .write(reinterpret_cast<const char*>(encoded.data()), static_cast<std::streamsize>(encoded.size()));
    // Without the variable set, the committed file must match the encoding byte for byte.
    ASSERT_EQ(readFile(kCorpus / "walkthrough"), encoded) << "the committed seed is not the walkthrough";

    fuzzing::ActionPlayer player;
    // nullopt means the player finished the bytes without reporting a failure.
    EXPECT_EQ(player.play(encoded.data(), encoded.size()), std::nullopt);
    ASSERT_NE(player.view(), nullptr);
    EXPECT_EQ(player.view()->title, "Ispred kuce");
    EXPECT_EQ(player.view()->backpack, kEscapeBackpack);
    EXPECT_EQ(player.lastMessages(), Strings{"Pobegao si!!!!"});
}

TEST(FuzzCorpus, EverySeedPlaysWithEveryInvariantHolding) {
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kCorpus)) {
        const std::vector<std::uint8_t> bytes = readFile(entry.path());
        fuzzing::ActionPlayer player;
        EXPECT_EQ(player.play(bytes.data(), bytes.size()), std::nullopt) << entry.path().filename();
        ++seeds;
    }
    // Requires at least five seeds, so an emptied or misplaced corpus folder cannot pass with no
    // seeds played.
    EXPECT_GE(seeds, 5);
}

TEST(FuzzCorpus, PlayerFollowsTheTitleScreen) {
    using namespace fuzzing;
    // North twice, KRAJ, a click on the dead screen, START at difficulty 7 with the music off.
    const std::uint8_t run[] = {0, 0, kQuit, kLookAround, kStart, 0x80 | 7, 0};
    ActionPlayer player;
    EXPECT_EQ(player.play(run, sizeof run), std::nullopt);
    ASSERT_NE(player.view(), nullptr);
    EXPECT_EQ(player.view()->title, "Ispred kuce");
    // The composure and its maximum are expected to match after START, as the run's difficulty
    // sets them.
    EXPECT_EQ(player.state().composure, 13);
    EXPECT_EQ(player.view()->composureMaximum, 13);
}
