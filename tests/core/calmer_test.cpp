// Calmer scares: the same night, heard and seen more quietly, and nothing
// else of the game changed.
#include "support/CoreFixture.h"
#include "world/Pictures.h"
#include "world/Sounds.h"

#include <functional>

using Strings = std::vector<std::string>;

namespace {

// One game on a recording screen, with calmer scares chosen or not, that
// writes down each sound's caption as the sound starts.
struct Night {
    // Routes the view's typed box answers to game.answer and each finished sound to
    // game.soundEnded, so both nights react to the view exactly as the game itself would.
    explicit Night(bool calm) {
        screen.view.watch(screen.keeper.screen(), {[this](unsigned box, std::string typed) { game.answer(box, typed); },
                                                   [this] { game.soundEnded(); }});
        PlayerOptions options;
        options.calmerScares = calm;
        screen.keeper.setOptions(options);
        // Runs just before each sound plays: the view is noted first, and then the caption shown
        // at that moment is logged, so every "play" entry follows the caption it started with.
        sound.beforePlay = [this] {
            screen.view.note();
            log.push_back("caption: " + game.screen().caption.text);
        };
    }
    // Queues the three scripted draws one tick takes, in order: the frame, which scare sound, and
    // the roll, each with the number passed beside it.
    void queueTick(int frame, int scareSound, int roll) {
        random.queueDraw(frame, 9);
        random.queueDraw(scareSound, 5);
        random.queueDraw(roll, 20);
    }

    // Members are built in declaration order, so the log must come before the sound and screen
    // that write to it, and the game must come last because it binds the state, keeper, sound and
    // random above it.
    Log log;
    GameState s;
    RecordingSound sound{log};
    RecordedScreen screen{log, sound};
    ScriptedRandom random;
    Game game{s, screen.keeper, sound, random};
};

// The log of the ordinary night as the calmer one should read: every sound
// that startles, and the scare's picture, given way to their stand-ins, and
// every caption as it was.
Log calmed(Log log) {
    // Only "play" and "portrait" entries are rewritten here; captions, messages and draws pass
    // through as they are.
    for (std::string& entry : log) {
        for (const SoundFile& file : sound::all) {
            if (!file.startles) continue;
            // Only modes 0 and 1 are rewritten, so a startling file played in any other mode would
            // stay in the expected log and make the comparison fail.
            for (const char* mode : {" mode 0", " mode 1"})
                if (entry == "play " + std::string(file.path) + mode)
                    entry = "play " + std::string(sound::hushed.path) + mode;
        }
        // The scare picture gives way to the startled picture, the same swap the calm night is
        // expected to make.
        if (entry == "portrait: " + std::string(picture::scare)) entry = "portrait: " + std::string(picture::startled);
    }
    return log;
}

// One situation: where the hero starts, what is played there, and the messages the calm night must
// log, in order.
struct Moment {
    const char* what;
    Position at;
    std::function<void(Night&)> play;
    Strings messages;
};

const Moment kNight[] = {
    {"the five scares at the pier",
     place::pier,
     [](Night& n) {
         // Five ticks, each queued with a different scare sound (1 to 5) and the same frame and
         // roll, so every scare at the pier is heard once.
         for (int scare = 1; scare <= 5; ++scare) {
             n.queueTick(4, scare, 1);
             n.game.tick();
         }
     },
     {}},
    {"a scare in the library, and the wizard's lightning hits",
     place::library,
     [](Night& n) {
         n.queueTick(2, 3, 1);
         // One more draw after the tick's three; this is the draw that decides the wizard's
         // lightning, and the expected messages say that it strikes.
         n.random.queueDraw(1, 10);
         n.game.tick();
     },
     {"Zli charobnjak shalje munje na tebe!!!", "Munje zlog charobnjaka su te sprzile!"}},
    {"the vampire leaps from his coffin and strikes",
     place::crypt,
     [](Night& n) {
         // With the medallion carried, the expected messages end with the vampire drawing back.
         n.s.medallion.carried = true;
         // Typed into the box that Examine opens.
         n.screen.view.answers = {"kovcheg"};
         n.game.press(Button::Examine);
     },
     {"Pokusao si da otvorish kovheg,ali je iz njega iznenada iskochio vampir!",
      "Vampir:dobrodosao smrtniche u moj skromni dom.Ja sam Grof Dante,gospodar ovog imanja.Poshto si doshao "
      "nenajavljen,ostacesh ovde zauvek!Ha,ha,ha,ha,ha...",
      "Vampir te napada!", "Ugledavsi ogrlicu sa krstom vampir se sklonio..."}},
    {"the front door's scare",
     place::courtyard,
     [](Night& n) {
         n.game.runRefresh();  // opens the door
         n.game.press(Button::North);
     },
     {"Velika vrata zashkripashe i uz gromoglasni zvuk se zalupishe iza tebe!"}},
};

}  // namespace

TEST(CalmerScares, OnlyWhatStartlesGivesWayAndTheRulesAreTheSame) {
    for (const Moment& m : kNight) {
        SCOPED_TRACE(m.what);
        // Both nights are built fresh for each moment, so nothing one moment leaves behind carries
        // over to the next.
        Night ordinary(false), calm(true);
        for (Night* n : {&ordinary, &calm}) {
            // Both nights get the same composure and the same start before the moment plays, so
            // any difference between them can only come from calmerScares.
            n->s.composure = 9;
            putHero(n->s, m.at);
            m.play(*n);
        }
        // The same scares, draws, strikes and messages; the same state after.
        EXPECT_EQ(calm.log, calmed(ordinary.log));
        // Guards the moment itself: if nothing in it startled, the calmed log would equal the
        // ordinary one and the first check would prove nothing.
        EXPECT_NE(calm.log, ordinary.log) << "nothing here startled";
        EXPECT_EQ(calm.s, ordinary.s);
        EXPECT_EQ(calm.random.draws, ordinary.random.draws);
        EXPECT_EQ(calm.screen.view.events, ordinary.screen.view.events);
        std::vector<std::string> messages;
        for (const std::string& e : calm.log)
            if (e.rfind("message: ", 0) == 0) messages.push_back(e.substr(9));
        EXPECT_EQ(messages, m.messages);

        // Neither night hears or sees what belongs to the other.
        const auto plays = [](const Night& n, const SoundFile& file) {
            // The prefix stops after "mode ", so a play of the file in any mode counts.
            const std::string played = "play " + std::string(file.path) + " mode ";
            return std::any_of(n.log.begin(), n.log.end(),
                               [&](const std::string& e) { return e.rfind(played, 0) == 0; });
        };
        bool toldWhatStartled = false;
        for (const SoundFile& file : sound::all) {
            if (!file.startles) continue;
            EXPECT_FALSE(plays(calm, file)) << file.path;
            toldWhatStartled |=
                std::count(calm.log.begin(), calm.log.end(), "caption: " + std::string(file.caption)) > 0;
        }
        EXPECT_TRUE(toldWhatStartled) << "the caption must say what happened, not how softly";
        EXPECT_FALSE(plays(ordinary, sound::hushed));
        const auto shows = [](const Night& n, std::string_view picture) {
            return std::count(n.log.begin(), n.log.end(), "portrait: " + std::string(picture)) > 0;
        };
        EXPECT_FALSE(shows(calm, picture::scare));
        EXPECT_FALSE(shows(ordinary, picture::startled));
        // The calm night shows the startled picture exactly when the ordinary night shows the
        // scare picture.
        EXPECT_EQ(shows(calm, picture::startled), shows(ordinary, picture::scare));
    }
}
