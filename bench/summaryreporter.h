// The console reporter of the benchmarks that print a summary after their
// runs: it also keeps, by registered name (without the run's options), the
// real time and CPU time per iteration (in the run's unit) and the counters
// of every run.
#ifndef SUMMARYREPORTER_H
#define SUMMARYREPORTER_H

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class SummaryReporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> realTime;
    std::map<std::string, double> cpuTime;
    std::map<std::string, std::map<std::string, double>> counters;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs) {
            if (r.error_occurred || r.run_type != Run::RT_Iteration)
                continue;
            const std::string &key = r.run_name.function_name;
            realTime[key] = r.GetAdjustedRealTime();
            cpuTime[key] = r.GetAdjustedCPUTime();
            for (const auto &kv : r.counters)
                counters[key][kv.first] = kv.second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

#endif // SUMMARYREPORTER_H
