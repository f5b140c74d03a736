// The player's options: their file, read leniently and refused only when it
// is none of ours, and what the session does with them.
#include "game/Session.h"
#include "state/PlayerOptions.h"
#include "support/Recording.h"

#include <gtest/gtest.h>

TEST(Options, EveryFieldGoesThroughTheFileAndBack) {
    const PlayerOptions changed{.musicVolume = 35,
                                .effectsVolume = 0,
                                .captions = false,
                                .calmerScares = true,
                                .stillText = true,
                                .textSize = 175};
    EXPECT_EQ(readOptions(writeOptions(changed)), changed);
    EXPECT_EQ(readOptions(writeOptions(PlayerOptions{})), PlayerOptions{});
    // A field of each kind differs from the design's: a field left out of the file fails here.
    const PlayerOptions defaults;
    EXPECT_NE(changed.musicVolume, defaults.musicVolume);
    EXPECT_NE(changed.textSize, defaults.textSize);
}

TEST(Options, AFileIsReadLenientlyAndRefusedOnlyWhenItIsNoneOfOurs) {
    const std::string good = writeOptions(PlayerOptions{.musicVolume = 40, .textSize = 150});
    const struct {
        const char* what;
        std::string bytes;
        std::optional<PlayerOptions> read;
    } cases[] = {
        {"empty", "", std::nullopt},
        {"another file", "[Settings]\nvolume=3\n", std::nullopt},
        {"a saved game", "mrkodol-save 1\nx 2\n", std::nullopt},
        {"no version", "mrkodol-opcije x\nmusicVolume 40\n", std::nullopt},
        {"huge", good + std::string(8192, '#'), std::nullopt},
        {"ours", good, PlayerOptions{.musicVolume = 40, .textSize = 150}},
        {"a later version's field", good + "voiceVolume 20\n", PlayerOptions{.musicVolume = 40, .textSize = 150}},
        {"a later version", "mrkodol-opcije 7\ncaptions 0\n", PlayerOptions{.captions = false}},
        {"a value out of its range", "mrkodol-opcije 1\nmusicVolume 400\ntextSize 90\n", PlayerOptions{}},
        {"a value that is no number", "mrkodol-opcije 1\neffectsVolume loud\nstillText 1\n",
         PlayerOptions{.stillText = true}},
        {"written on Windows", "mrkodol-opcije 1\r\nmusicVolume 10\r\n", PlayerOptions{.musicVolume = 10}},
        {"cut short", good.substr(0, good.find("textSize") + 6), PlayerOptions{.musicVolume = 40}},
    };
    for (const auto& c : cases) EXPECT_EQ(readOptions(c.bytes), c.read) << c.what;
}

namespace {

class VolumeSound final : public Sound {
public:
    int music = -1, effects = -1;
    bool play(std::string_view, SoundMode) override { return false; }
    void setVolumes(int m, int e) override { music = m, effects = e; }
};

struct Program {
    Log log;
    RecordingView view{log};
    VolumeSound sound;
    ScriptedRandom random;
    Session session{view, sound, random};
    Program() { view.watch(session.screen(), {}); }
};

}  // namespace

// Read at the start and in force at once; a file that cannot be read is set
// aside and told; a store that keeps nothing is told once, and the options
// hold for the run.
TEST(Options, TheSessionKeepsThemAndTellsTrouble) {
    MemoryStore kept;
    kept.bytes = writeOptions(PlayerOptions{.musicVolume = 20, .effectsVolume = 60});
    Program run;
    run.session.keepOptionsIn(kept);
    EXPECT_EQ(run.session.screen().options.musicVolume, 20);
    EXPECT_EQ(std::pair(run.sound.music, run.sound.effects), std::pair(20, 60));
    run.session.setOptions(PlayerOptions{.textSize = 200});
    EXPECT_EQ(readOptions(*kept.bytes), PlayerOptions{.textSize = 200});
    EXPECT_EQ(std::pair(run.sound.music, run.sound.effects), std::pair(100, 100));

    MemoryStore broken;
    broken.bytes =
        "\x7f"
        "ELF";
    Program refused;
    refused.session.keepOptionsIn(broken);
    EXPECT_EQ(broken.asideBytes,
              "\x7f"
              "ELF");
    EXPECT_EQ(refused.session.screen().options, PlayerOptions{});
    EXPECT_EQ(refused.view.notices.size(), 1u);

    class Refusing final : public SaveStore {
    public:
        std::optional<std::string> read() override { return std::nullopt; }
        StoreTrouble write(std::string_view) override { return StoreTrouble::NoPermission; }
        void remove() override {}
        void keepAside() override {}
    } refusing;
    Program unkept;
    unkept.session.keepOptionsIn(refusing);
    unkept.session.setOptions(PlayerOptions{.captions = false});
    unkept.session.setOptions(PlayerOptions{.captions = false, .stillText = true});
    EXPECT_EQ(unkept.view.notices.size(), 1u);
    EXPECT_TRUE(unkept.session.screen().options.stillText);
}

// A run's own options (the terminal's switches) hold and are never kept; the
// captions switched off take the caption shown with them, and the next sound
// is captioned nowhere.
TEST(Options, ARunsOwnAreNotKeptAndCaptionsOffCaptionNothing) {
    MemoryStore kept;
    kept.bytes = writeOptions(PlayerOptions{.musicVolume = 20});
    Program run;
    run.session.keepOptionsIn(kept);
    run.session.load();
    EXPECT_EQ(run.session.screen().caption.text, "[svira klavir]");

    run.session.useOptions(PlayerOptions{.musicVolume = 20, .effectsVolume = 50, .captions = false});
    EXPECT_EQ(run.session.screen().caption.text, "");
    EXPECT_EQ(std::pair(run.sound.music, run.sound.effects), std::pair(20, 50));
    EXPECT_EQ(readOptions(*kept.bytes), PlayerOptions{.musicVolume = 20}) << "kept";

    run.view.events.clear();
    run.session.openGame(0, false);  // the game's music
    EXPECT_EQ(run.session.screen().caption.text, "");
    EXPECT_FALSE(run.view.saw(Event::Sound));
    EXPECT_TRUE(run.session.screen().captions.empty());
}
