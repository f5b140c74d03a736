// One player action through the core, on the recording screen: the whole
// walkthrough, pier to escape, counted per action.
#include "Benches.h"

#include "game/ScreenKeeper.h"
#include "support/Recording.h"
#include "support/Walkthrough.h"

// The same count is reported as the actions counter and used by main to divide the walkthrough's
// time per action.
int walkthroughActions() { return static_cast<int>(walkthrough().size()); }

// Every iteration builds a fresh state, view, sound, screen and scripted random, with composure at
// 20, so each one replays the identical walkthrough. It is reported as astray unless it ends on
// "Ispred kuce" with the game not over.
static void walkthroughThroughTheCore(benchmark::State& st) {
    for (auto _ : st) {
        Log log;
        GameState s;
        s.composure = 20;
        RecordingView view{log};
        RecordingSound sound{log};
        ScreenKeeper screen{view};
        ScriptedRandom random;
        Game game{s, screen, sound, random};
        // Feeds the recording view's typed answers and ended sounds back to the game. This has to
        // be in place before begin and the presses that follow.
        view.watch(screen.screen(),
                   {[&](unsigned box, std::string typed) { game.answer(box, typed); }, [&] { game.soundEnded(); }});
        game.begin(false);
        for (const WalkStep& step : walkthrough()) press(game, view, step.act, step.word);
        if (view.title != "Ispred kuce" || game.ended()) st.SkipWithError("the walkthrough went astray");
    }
    st.counters["actions"] = walkthroughActions();
}
BENCHMARK(walkthroughThroughTheCore)->Unit(benchmark::kMicrosecond);
