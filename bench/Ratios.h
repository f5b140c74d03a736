#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

// Prints as usual and keeps each benchmark's median real time, in nanoseconds,
// so that pairs run in the same process can be set against each other.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> medianNs;
    std::map<std::string, std::map<std::string, double>> medianCounters;

    MedianReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                medianNs[run.run_name.function_name] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
                for (const auto& [counter, value] : run.counters)
                    medianCounters[run.run_name.function_name][counter] = value;
            }
    }
};
