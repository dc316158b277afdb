#include <spawn.h>
#include <sys/wait.h>

#include <CLI/CLI.hpp>

#include "bench.h"
#include "registry.h"

namespace {

// Exit statuses of the whole program. A figure over its budget is printed and counted, but on a shared
// machine it says less than one that was never measured.
constexpr int kStopped = 1;
constexpr int kOverBudget = 2;

// Runs one benchmark in this process, and holds it to its list of figures.
void RunHere(std::string_view name, const bench::Registry::Entry& entry) {
  auto& reported = bench::TheRegistry().reported;
  reported.clear();
  entry.run();
  for (const std::string_view figure : entry.figures) {
    const auto found = reported.find(figure);
    if (found == reported.end()) throw std::runtime_error(fmt::format("{} did not measure {}", name, figure));
    reported.erase(found);
  }
  if (!reported.empty()) {
    throw std::runtime_error(fmt::format("{} measured {}, which it does not list", name, *reported.begin()));
  }
}

// This program again, running only that benchmark. Its figures go straight to the output; its status is the
// number of them that are over.
int RunAlone(std::string_view name) {
  std::string self = std::filesystem::canonical("/proc/self/exe");
  std::string nameArgument(name);
  char flag[] = "--alone";
  char* arguments[] = {self.data(), flag, nameArgument.data(), nullptr};
  pid_t child = 0;
  if (posix_spawn(&child, self.c_str(), nullptr, nullptr, arguments, environ) != 0)
    throw std::runtime_error("cannot start " + self);
  int status = 0;
  waitpid(child, &status, 0);
  // Gone by itself, unless it was killed.
  bench::RemoveScratchOf(child);
  if (!WIFEXITED(status) || WEXITSTATUS(status) == 255)
    throw std::runtime_error(fmt::format("the benchmark {} failed", name));
  return WEXITSTATUS(status);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app(
      "Measures the game against its budgets. Prints one line a figure: NAME VALUE UNIT BUDGET ok|OVER.\n"
      "Exits with 1 when a benchmark stops or leaves out a figure, and with 2 when all were measured but "
      "some\n"
      "are over their budget.");
  std::string only, alone;
  app.add_option("NAME", only, "Run only the benchmarks whose name begins with this");
  app.add_option("--alone", alone, "Run only this benchmark, and answer with the number of figures over")
      ->group("");
  app.failure_message([](const CLI::App*, const CLI::Error& error) {
    return fmt::format("zirize-bench: {}\n", error.what());
  });
  CLI11_PARSE(app, argc, argv);

  bench::Registry& registry = bench::TheRegistry();
  try {
    // Where a login gives no runtime folder, the sound server's client makes one in the temporary folder
    // while SDL looks for a sound card, and leaves it there.
    if (!std::getenv("XDG_RUNTIME_DIR") && !std::getenv("PULSE_RUNTIME_PATH"))
      setenv("PULSE_RUNTIME_PATH", bench::ScratchFolder().c_str(), 1);
    if (!alone.empty()) {
      const auto found = registry.benchmarks.find(alone);
      if (found == registry.benchmarks.end()) throw std::runtime_error("no benchmark " + alone);
      RunHere(alone, found->second);
      return std::min(registry.figuresOver, 254);
    }
    int ran = 0;
    for (const auto& [name, entry] : registry.benchmarks) {
      if (!name.starts_with(only)) continue;
      entry.process == bench::Process::OwnProcess ? void(registry.figuresOver += RunAlone(name))
                                                  : RunHere(name, entry);
      ++ran;
    }
    if (ran == 0) throw std::runtime_error("no benchmark begins with \"" + only + "\"");
  } catch (const std::exception& error) {
    fmt::print(stderr, "zirize-bench: {}\n", error.what());
    return alone.empty() ? kStopped : 255;
  }
  if (const int over = registry.figuresOver) {
    fmt::print(stderr, "zirize-bench: figures over their budget: {}\n", over);
    return kOverBudget;
  }
}
