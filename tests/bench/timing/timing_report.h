#pragma once
// Plain timing for builds without Google Benchmark (the Windows edition: none
// for mingw in Debian). Prints the figures in Google Benchmark's JSON layout
// (name, real_time, time_unit), so scripts/perf-report reads both alike.
#include <chrono>
#include <functional>
#include <iomanip>
#include <ostream>
#include <string>
#include <vector>

namespace karvelo::bench {

class TimingReport {
 public:
  // Repeats `sample` (which returns the seconds one run took) for at least
  // five runs and half a second of sampled time, or five seconds on the
  // clock: a sample may time a small part of what it runs (one search phase
  // of six), and under Wine the rest made one report take twelve minutes.
  // Records the mean in milliseconds.
  void Add(const std::string& name, const std::function<double()>& sample) {
    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&] { return std::chrono::steady_clock::now() - start; };
    double total = 0;
    int runs = 0;
    while (runs < 5 || (total < 0.5 && elapsed() < std::chrono::seconds(5))) {
      total += sample();
      ++runs;
    }
    entries_.push_back({name, 1000.0 * total / runs, runs});
  }

  // As Add, timing the whole of `run`.
  void AddTimed(const std::string& name, const std::function<void()>& run) {
    Add(name, [&run] {
      const auto start = std::chrono::steady_clock::now();
      run();
      return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    });
  }

  void Print(std::ostream& out) const {
    out << "{\"benchmarks\": [";
    for (size_t i = 0; i < entries_.size(); ++i) {
      const Entry& e = entries_[i];
      out << (i ? ",\n" : "\n") << "  {\"name\": \"" << e.name << "\", \"iterations\": " << e.runs
          << ", \"real_time\": " << std::fixed << std::setprecision(4) << e.milliseconds
          << ", \"time_unit\": \"ms\"}";
    }
    out << "\n]}\n";
  }

 private:
  struct Entry {
    std::string name;
    double milliseconds;
    int runs;
  };
  std::vector<Entry> entries_;
};

}  // namespace karvelo::bench
