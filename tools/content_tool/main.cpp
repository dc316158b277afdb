/*
 * Offers the tool's work as the subcommands "chart" and "pack". The two Add functions only
 * register options and callbacks; the work runs inside parse, so its exceptions reach main's
 * handlers just as a bad argument does.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "app/settings.h"
#include "content_tool/pack/pack.h"
#include "content_tool/songs/chart_command.h"

namespace {

void AddChartCommand(CLI::App& app) {
  CLI::App* chart = app.add_subcommand("chart", "Convert a MIDI file into a chart");
  const CLI::Option* in = chart->add_option("IN", "The MIDI file")->required();
  const CLI::Option* out =
      chart->add_option("OUT", "The chart's JSON file; a fault leaves it as it was")->required();
  chart->footer(content_tool::kChartHelp);
  // The app owns these options and outlives the callback, which reads their values once they are
  // parsed.
  chart->callback(
      [in, out] { content_tool::RunChartCommand(in->as<std::string>(), out->as<std::string>()); });
}

void AddPackCommand(CLI::App& app) {
  struct Arguments {
    std::string assets = ZIRIZE_ASSETS_DIR;
    std::string out = Melvo::BuildFolder();
    std::string settings = Melvo::BuildFolder() / "settings.json";
  };
  // Parsing writes here after this function has returned, so the callback shares ownership to keep
  // the struct alive.
  const auto arguments = std::make_shared<Arguments>();

  CLI::App* pack = app.add_subcommand("pack", "Build the content server's folder and the built-in resources");
  pack->add_option("--assets", arguments->assets, "The folder of the sources")->check(CLI::ExistingDirectory);
  pack->add_option(
      "--out", arguments->out,
      "The folder that gets content/Linux/ and resources/; other files in those two are deleted");
  pack->add_option("--settings", arguments->settings, "The settings with the file key");
  pack->callback([arguments] {
    // Opened only now, when --settings has had its say.
    const Melvo::Settings settings(arguments->settings);
    fmt::print("{}\n", content_tool::Pack({.assets = arguments->assets,
                                           .out = arguments->out,
                                           .fileKey = settings.Text("fileKey")}));
  });
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Builds Zirize's content.", "zirize-content");
  // Must precede the subcommands, which copy these defaults when they are created.
  app.option_defaults()->always_capture_default();
  app.require_subcommand(1);
  try {
    AddChartCommand(app);
    AddPackCommand(app);
    app.parse(argc, argv);
  } catch (const CLI::Success& request) {
    return app.exit(request);
  } catch (const std::exception& error) {
    fmt::print(stderr, "zirize-content: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
