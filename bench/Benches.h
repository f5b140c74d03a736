#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

// A measured benchmark and its floor, set against each other by name.
struct RoomPair {
    std::string room;
    std::string measured;
    std::string floor;
};

std::vector<RoomPair> registerRefreshBenchmarks();
void closeRefreshScreen();
int walkthroughActions();
