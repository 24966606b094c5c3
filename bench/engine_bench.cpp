// What a constrained change costs, in copies of the record.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "tests/support/engine/random_walk.h"

namespace {

constexpr int sc_copies = 20'000;
constexpr int sc_retries = 3;

template <class Work>
double Seconds(const Work& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double SecondsPerCopy() {
  PdCoreData source, copy;
  benchmark::DoNotOptimize(&source);
  benchmark::DoNotOptimize(&copy);
  return Seconds([&] {
           for (int i = 0; i < sc_copies; ++i) {
             copy = source;
             benchmark::ClobberMemory();
           }
         }) /
         sc_copies;
}

void Walk(benchmark::State& state, RandomWalk::Setup setup) {
  RandomWalk walk(1, setup);
  Dice dice(2);
  double total = 0;
  double slowest = 0;
  for (auto _ : state) {
    walk.Draw();
    // The rules would soon thin a list out, so every change gets a new one.
    if (setup.perPageEntries) DrawPerPageEntries(dice, setup.perPageEntries, walk.record);
    const PdCoreData before = walk.record;
    double seconds = Seconds([&] { walk.Apply(walk.record); });
    state.SetIterationTime(seconds);
    total += seconds;

    // A change is not the slowest because the process was interrupted in it.
    for (int retry = 0; retry < sc_retries && seconds > slowest; ++retry) {
      PdCoreData again = before;
      seconds = std::min(seconds, Seconds([&] { walk.Apply(again); }));
    }
    slowest = std::max(slowest, seconds);
  }
  const double copy = SecondsPerCopy();
  state.counters["copy (ns)"] = copy * 1e9;
  state.counters["mean (copies)"] = total / static_cast<double>(state.iterations()) / copy;
  state.counters["slowest (copies)"] = slowest / copy;
}

void Register(const char* name, RandomWalk::Setup setup, int steps) {
  benchmark::RegisterBenchmark(name, Walk, setup)->Iterations(steps)->UseManualTime();
}

}  // namespace

int main(int argc, char** argv) {
  Register("As the driver calls it", {.envelopes = true}, 500'000);
  Register("With units and profiles", {.units = true, .profiles = true, .envelopes = true},
           500'000);
  Register("With a full per-page list", {.envelopes = true, .perPageEntries = 600}, 10'000);
  benchmark::Initialize(&argc, argv);
  benchmark::ConsoleReporter table(benchmark::ConsoleReporter::OO_Tabular);
  benchmark::RunSpecifiedBenchmarks(&table);
}
