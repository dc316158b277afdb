#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/host/headless_host.h"

// A benchmark is a function that reports figures, registered beside its definition with the names of all of
// them:
//
//   const bench::Benchmark kMixer("mixer", {"mixer.block"},
//                                 [] { bench::Report("mixer.block", ms, "ms", 0.1); });
namespace bench {

// What the whole process does counts for some figures, such as its memory: they are measured in a process
// that has run nothing else.
enum class Process { Shared, OwnProcess };

// A run that leaves out one of its figures, or reports one that it does not list, has failed.
struct Benchmark {
  Benchmark(std::string_view name, std::initializer_list<std::string_view> figures, void (*run)(),
            Process process = Process::Shared);
};

// Prints "NAME VALUE UNIT BUDGET ok|OVER". A figure without a budget is given for comparison only.
void Report(std::string_view name, double value, std::string_view unit, std::optional<double> budget);

// How often this thread has called operator new.
std::size_t AllocationCount();

template <class Work>
double Milliseconds(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The milliseconds of each of `count` runs. Nothing is allocated between the runs.
template <class Work>
std::vector<double> Sample(int count, Work&& work) {
  std::vector<double> times(count);
  for (double& time : times) time = Milliseconds(work);
  return times;
}

double Percentile(std::vector<double> values, double percent);
inline double Median(std::vector<double> values) { return Percentile(std::move(values), 50); }

// Holds the packed resources/ and content/.
std::filesystem::path BuildDir();
// A new, empty folder, removed when the program ends.
std::filesystem::path ScratchFolder();
// Removes the scratch folders of another run of this program, one that has ended.
void RemoveScratchOf(int process);

// A runtime on the headless host, with a data folder of its own.
struct Rig {
  engine::HeadlessHost host;
  engine::Runtime runtime{host, {.dataDir = ScratchFolder(), .resourceDir = BuildDir() / "resources"}};
};

}  // namespace bench
