// The game's speed, measured side by side in one run and reported as ratios.
//   build/mrkodol_bench            (any --benchmark_* flag is passed on)
#include "Benches.h"
#include "Ratios.h"

#include "ui/Fonts.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// The most a measured median may be, as a multiple of its floor's median. It applies to each
// room's refresh against its decode, and to the title's start time and peak memory against the
// empty window's.
constexpr double kTarget = 1.5;
// Against the floor that, like the title screen, shows text and a picture.
constexpr double kStartTarget = 1.25;
// Saving at each rest, against saving nothing.
constexpr double kSavingTarget = 1.1;

// Matches by prefix, skipping the program's name, so "--benchmark_repetitions=3" counts as given.
// Any argument that starts with the flag text counts too.
bool given(int argc, char** argv, const char* flag) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // Must run before QApplication is built. Unless the caller picked a platform, Qt draws
    // offscreen, so the run needs no display. The spawned start programs inherit this environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    loadBundledFonts();

    // Repetitions interleaved at random, so that a pair shares the machine's moods.
    std::vector<char*> args(argv, argv + argc);
    // These are writable arrays because benchmark::Initialize takes char**. Each default is
    // appended only when the caller gave no flag of that name, so a caller's own setting wins.
    char repetitions[] = "--benchmark_repetitions=9";
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    char aggregates[] = "--benchmark_report_aggregates_only=true";
    char minTime[] = "--benchmark_min_time=0.05";
    if (!given(argc, argv, "--benchmark_repetitions")) args.push_back(repetitions);
    if (!given(argc, argv, "--benchmark_enable_random_interleaving")) args.push_back(interleave);
    if (!given(argc, argv, "--benchmark_report_aggregates_only")) args.push_back(aggregates);
    if (!given(argc, argv, "--benchmark_min_time")) args.push_back(minTime);
    // Initialize takes the count by pointer and may lower it as it takes out the flags it knows,
    // so n, not argc, holds the count afterwards.
    int n = static_cast<int>(args.size());
    benchmark::Initialize(&n, args.data());

    // Rooms are registered at run time, after Initialize, and the returned pairs are kept so each
    // room's two medians can be found by name once the run is over.
    const std::vector<RoomPair> rooms = registerRefreshBenchmarks();
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The refresh screen is made lazily at the first refresh benchmark, so it has to be destroyed
    // here, while the QApplication is still alive.
    closeRefreshScreen();

    // Medians are keyed by function name. A pair whose refresh or decode median is missing, for
    // instance one left out by --benchmark_filter, is skipped.
    const auto& m = reporter.medianNs;
    std::printf("\nMedians, side by side (target: at most %.1fx the floor)\n", kTarget);
    double worst = 0;
    for (const RoomPair& p : rooms) {
        if (!m.count(p.measured) || !m.count(p.floor)) continue;
        // Example: a refresh of 1500 us against a decode of 1200 us gives 1.25x, within kTarget.
        // The worst ratio over all rooms decides "(met)".
        const double ratio = m.at(p.measured) / m.at(p.floor);
        worst = std::max(worst, ratio);
        std::printf("  %-22s refresh %8.1f us   decode %8.1f us   %.2fx\n", p.room.c_str(), m.at(p.measured) / 1e3,
                    m.at(p.floor) / 1e3, ratio);
    }
    // worst stays 0 when no room pair ran, and then this line is not printed.
    if (worst > 0) std::printf("  worst room: %.2fx the floor %s\n", worst, worst <= kTarget ? "(met)" : "(MISSED)");
    if (m.count("start/title") && m.count("start/minimal")) {
        const double time = m.at("start/title") / m.at("start/minimal");
        // Takes the median of each start benchmark's peak_MB counter, which is the largest peak
        // over that repetition's iterations.
        const double peakTitle = reporter.medianCounters["start/title"]["peak_MB"];
        const double peakMinimal = reporter.medianCounters["start/minimal"]["peak_MB"];
        const double memory = peakTitle / peakMinimal;
        std::printf("  start to first frame: title %.1f ms, minimal window %.1f ms: %.2fx %s\n",
                    m.at("start/title") / 1e6, m.at("start/minimal") / 1e6, time,
                    time <= kTarget ? "(met)" : "(MISSED)");
        if (m.count("start/text_picture")) {
            const double fair = m.at("start/title") / m.at("start/text_picture");
            std::printf(
                "  start to first frame: title %.1f ms, minimal window with a line of text and a picture "
                "%.1f ms: %.2fx %s (target: at most %.2fx)\n",
                m.at("start/title") / 1e6, m.at("start/text_picture") / 1e6, fair,
                fair <= kStartTarget ? "(met)" : "(MISSED)", kStartTarget);
        }
        std::printf("  peak memory: title %.1f MB, minimal window %.1f MB: %.2fx %s\n", peakTitle, peakMinimal, memory,
                    memory <= kTarget ? "(met)" : "(MISSED)");
    }
    if (m.count("move/saved") && m.count("move/unsaved")) {
        const double ratio = m.at("move/saved") / m.at("move/unsaved");
        // Each iteration makes two moves, so the nanoseconds per iteration are divided by 2e3 to
        // give microseconds per move. The ratio needs no such division.
        std::printf("  a move on the game screen: saved %.1f us, unsaved %.1f us: %.2fx %s (target: at most %.1fx)\n",
                    m.at("move/saved") / 2e3, m.at("move/unsaved") / 2e3, ratio,
                    ratio <= kSavingTarget ? "(met)" : "(MISSED)", kSavingTarget);
    }
    // Divides the time for the whole walkthrough by its action count. Example: 5000 us over 250
    // actions gives 20 us.
    if (m.count("walkthroughThroughTheCore"))
        std::printf("  one action through the core: %.2f us (walkthrough of %d actions)\n",
                    m.at("walkthroughThroughTheCore") / 1e3 / walkthroughActions(), walkthroughActions());
    // Missed targets are only printed. The exit status is 0 either way.
    return 0;
}
