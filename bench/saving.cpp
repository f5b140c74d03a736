// A move on the real game screen with the game saved at its rest, into the
// saved game's file as the windows keep it, against the same move saving
// nothing.
#include "Benches.h"

#include "store/SaveFile.h"
#include "ui/GameScreen.h"

#include <QTemporaryDir>

#include <memory>

namespace {

struct MovingScreen : View {
    explicit MovingScreen(SaveStore& store) : session{*this, sound, random, store} {
        screen.show();
        session.openGame(0, false);
    }
    void changed() override { screen.draw(); }
    // The pier to the gate and back: two moves, each a rest that saves.
    bool there() {
        session.press(Button::North);
        session.press(Button::South);
        return session.screen().isOpen(Button::North);
    }

    Silence sound;
    SeededRandom random{1};
    Session session;
    GameScreen screen{session};
};

QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

void moves(benchmark::State& st, SaveStore& store) {
    MovingScreen s(store);
    for (auto _ : st)
        if (!s.there()) st.SkipWithError("the moves went astray");
    st.SetItemsProcessed(2 * st.iterations());
}

void saved(benchmark::State& st) {
    SaveFile file(folder().path() + "/mrkodol/sachuvana-igra");
    moves(st, file);
}

void unsaved(benchmark::State& st) {
    NoStore nothing;
    moves(st, nothing);
}

}  // namespace

BENCHMARK(saved)->Name("move/saved")->Unit(benchmark::kMicrosecond);
BENCHMARK(unsaved)->Name("move/unsaved")->Unit(benchmark::kMicrosecond);
