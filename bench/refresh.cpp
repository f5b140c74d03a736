// A refresh of each room on the real game screen, against the floor: decoding
// that room's picture file alone, which every refresh does anew.
#include "Benches.h"

#include "sound/MediaPath.h"
#include "ui/GameScreen.h"
#include "world/Rooms.h"

#include <QImageReader>

#include <memory>

namespace {

// A game screen drawn from its session, as the windows draw it.
struct RefreshScreen : View {
    Silence sound;
    ClockSeededRandom random;
    Session session{*this, sound, random};
    GameState& state = session.state();
    GameScreen screen{session};
    RefreshScreen() {
        screen.show();
        session.openGame(0, false);
        state.wizardDead = 1;  // the wizard's boxes would wait for a player
    }
    void changed() override { screen.draw(); }
};

// Made at the first refresh benchmark, gone before the application is.
std::unique_ptr<RefreshScreen> theScreen;

RefreshScreen& screen() {
    if (!theScreen) theScreen = std::make_unique<RefreshScreen>();
    return *theScreen;
}

}  // namespace

void closeRefreshScreen() { theScreen.reset(); }

std::vector<RoomPair> registerRefreshBenchmarks() {
    std::vector<RoomPair> pairs;
    for (const Room& room : rooms::all()) {
        const RoomRule& rule = room.rules.front();
        const std::string name(rule.title);
        const Position at = rule.at;
        const QString path = mediaPath(rule.picture);
        pairs.push_back({name, "refresh/" + name, "decode/" + name});

        benchmark::RegisterBenchmark(pairs.back().measured.c_str(), [at](benchmark::State& st) {
            RefreshScreen& s = screen();
            s.state.x = at.x;
            s.state.y = at.y;
            s.state.floor = at.floor;
            for (auto _ : st) s.session.game()->runRefresh();
            if (s.state.x != at.x) st.SkipWithError("the refresh moved the hero");
        })->Unit(benchmark::kMicrosecond);

        benchmark::RegisterBenchmark(pairs.back().floor.c_str(), [path](benchmark::State& st) {
            for (auto _ : st) {
                QImageReader reader(path);
                QImage image = reader.read();
                if (image.isNull()) st.SkipWithError("the picture does not decode");
                benchmark::DoNotOptimize(image);
            }
        })->Unit(benchmark::kMicrosecond);
    }
    return pairs;
}
