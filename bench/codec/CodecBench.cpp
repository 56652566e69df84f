/*
 * Times DecodePayload against Qt's QCborValue::fromCbor on the same recorded payloads and prints
 * the ratio of their median CPU times. The payload list is filled once, before the benchmarks run,
 * and both go through the same loop, so they differ only in the decoder. The reporter keeps the
 * medians by function name, and main looks them up by those names afterwards. Only the ratio goes
 * to standard output; the readable figures go to standard error.
 */
#include "Recording.h"

#include "protocol/Codec.h"

#include <QCborValue>
#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <numeric>
#include <string>
#include <vector>

using namespace protocol;

namespace {

/// What the benchmarks decode, recorded before they run.
QList<QByteArray> payloads;

// One iteration decodes the whole list, so a reported time covers all the frames and main divides
// it by their number. DoNotOptimize keeps the compiler from dropping a decode whose result nobody
// reads.
void Decode(benchmark::State& state, auto decode) {
    for ([[maybe_unused]] auto iteration : state) {
        for (const QByteArray& payload : payloads) benchmark::DoNotOptimize(decode(payload));
    }
}

void Ours(benchmark::State& state) { Decode(state, DecodePayload); }

void Generic(benchmark::State& state) {
    Decode(state, [](const QByteArray& payload) { return QCborValue::fromCbor(payload); });
}

// The library works out a median only over repeated runs, and Medians keeps nothing else.
BENCHMARK(Ours)->Repetitions(9)->MinTime(0.1);
BENCHMARK(Generic)->Repetitions(9)->MinTime(0.1);

/// Keeps each benchmark's median CPU time.
class Medians : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Single repetitions and the other aggregates come through here too. The function name
            // carries no suffix for repetitions or minimum time, so main can look up plain "Ours".
            if (run.aggregate_name == "median") times[run.run_name.function_name] = run.GetAdjustedCPUTime();
        }
    }

    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char* argv[]) {
    // The two readers take turns, so that the machine's other work weighs on both alike.
    std::string interleaved = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> arguments(argv, argv + argc);
    // Goes right after the program's name, ahead of the caller's own flags. The vector holds a
    // pointer into the string, which therefore has to outlive it.
    arguments.insert(arguments.begin() + 1, interleaved.data());
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    const QCoreApplication application(count, arguments.data());
    try {
        payloads = RecordLobby();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "codec_bench: %s\n", error.what());
        return 1;
    }
    const qsizetype bytes =
        std::accumulate(payloads.begin(), payloads.end(), qsizetype{0},
                        [](qsizetype sum, const QByteArray& payload) { return sum + payload.size(); });
    std::fprintf(stderr, "codec_bench: decoding %lld recorded frames, %lld bytes\n",
                 static_cast<long long>(payloads.size()), static_cast<long long>(bytes));
    Medians medians;
    benchmark::RunSpecifiedBenchmarks(&medians);
    const double frames = static_cast<double>(payloads.size());
    std::fprintf(stderr, "codec_bench: %.0f ns a frame, %.0f for the generic reader\n", medians.times["Ours"] / frames,
                 medians.times["Generic"] / frames);
    std::printf("codec_ratio %.2f\n", medians.times["Ours"] / medians.times["Generic"]);
}
