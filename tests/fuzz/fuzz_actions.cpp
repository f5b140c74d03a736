// libFuzzer: any byte string is a run of player actions; every invariant must
// hold after every action, and nothing may crash, hang or leak.
#include "support/ActionPlayer.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::ActionPlayer player;
    if (const auto failure = player.play(data, size)) {
        std::fprintf(stderr, "broken invariant %s\n", failure->c_str());
        std::abort();
    }
    return 0;
}
