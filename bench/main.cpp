#include <CLI/CLI.hpp>

#include "bench.h"
#include "registry.h"

int main(int argc, char** argv) {
  CLI::App app(
      "Measures the game against its budgets. Prints one line a figure: NAME VALUE UNIT BUDGET ok|OVER.");
  std::string only;
  app.add_option("NAME", only, "Run only the benchmarks whose name begins with this");
  app.failure_message([](const CLI::App*, const CLI::Error& error) {
    return fmt::format("zirize-bench: {}\n", error.what());
  });
  CLI11_PARSE(app, argc, argv);

  try {
    int ran = 0;
    for (const auto& [name, run] : bench::TheRegistry().benchmarks) {
      if (!name.starts_with(only)) continue;
      run();
      ++ran;
    }
    if (ran == 0) throw std::runtime_error("no benchmark begins with \"" + only + "\"");
    if (const int over = bench::TheRegistry().figuresOver) {
      throw std::runtime_error(fmt::format("figures over their budget: {}", over));
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "zirize-bench: {}\n", error.what());
    return 1;
  }
}
