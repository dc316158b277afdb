/*
 * Keeps analytics and social events in a local journal instead of sending them. Both services pass
 * their events to Record, which builds one JSON object, appends it as a line and has the journal
 * shortened once it is over the limit. Neither service waits for anything: each calls its
 * completion callback before the starting call returns.
 */
#include "services/analytics/local_services.h"

#include <fmt/chrono.h>

#include <nlohmann/json.hpp>

#include "app/prelude.h"
#include "engine/assets/files.h"

namespace Melvo {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

std::string Timestamp() {
  const auto seconds = std::chrono::floor<std::chrono::seconds>(application::UtcNow());
  return fmt::format("{:%FT%TZ}", fmt::gmtime(static_cast<std::time_t>(seconds.time_since_epoch().count())));
}

// Keeps the newer half, cut at the end of a line, so that the rest stays readable.
void DropOlderHalf(const fs::path& journal) {
  // A journal may have grown far past what fits in memory.
  std::error_code unread;
  // Reads at most the last 500,000 bytes. The journal is thus rewritten only after about as much
  // again has been added, not at each event.
  const Bytes tail = ReadFileTail(journal, kJournalLimit / 2, unread);
  if (unread) return console::Warning("{} was not shortened: {}", journal.string(), unread.message());
  const std::string_view text = AsText(tail);
  // The tail usually begins in the middle of a line, so everything up to the first line break
  // goes. From a tail of ue} and then {"a":1}, only the second line is kept; a tail without a line
  // break leaves an empty journal.
  const std::size_t cut = text.find('\n');
  const std::string_view newer = cut == text.npos ? std::string_view() : text.substr(cut + 1);
  if (const std::error_code error = ReplaceFile(journal, AsBytes(newer))) {
    console::Warning("{} was not shortened: {}", journal.string(), error.message());
  }
}

// An event that cannot be written is lost; that is never worth disturbing the game for.
void Record(std::string_view service, std::string_view event,
            std::span<const AnalyticsParameter> parameters = {}) {
  Json line = {{"time", Timestamp()}, {"service", service}, {"event", event}, {"parameters", Json::object()}};
  for (const AnalyticsParameter& parameter : parameters) {
    // Text, whole numbers and fractions each keep their own JSON type. If a key comes twice, the
    // later value wins.
    std::visit([&](const auto& value) { line["parameters"][parameter.key] = value; }, parameter.value);
  }
  const fs::path journal = application::DataDir() / "analytics.jsonl";
  // An indent of -1 keeps the object on one line, and line breaks inside texts are escaped, so one
  // event stays one line. With the replace handler, invalid UTF-8 becomes a replacement character
  // instead of throwing.
  const std::string text = line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
  std::uintmax_t size = 0;
  if (!AppendToFile(journal, AsBytes(text), size) && size > kJournalLimit) DropOlderHalf(journal);
}

void Record(std::string_view service, std::string_view event, const AnalyticsParameter& parameter) {
  Record(service, event, std::span(&parameter, 1));
}

class LocalAnalyticsService : public AnalyticsService {
 public:
  void CheckAndFixDependencies(std::function<void(Status)> done) override { done(Status::Available); }
  void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override {
    Record(kName, name, parameters);
  }
  void SetCurrentScreen(std::string_view name) override {
    Record(kName, "screen", {"name", std::string(name)});
  }

 private:
  static constexpr std::string_view kName = "analytics";
};

class LocalSocialService : public SocialService {
 public:
  void Initialize(std::function<void()> done) override {
    // Set before the callback, so that code run by it already finds the service initialised.
    initialized_ = true;
    done();
  }
  bool IsInitialized() const override { return initialized_; }
  bool IsLoggedIn() const override { return false; }
  void ActivateApp() override { Record(kName, "activate_app"); }
  void LogLevelAchieved(std::string_view level) override {
    Record(kName, "level_achieved", {"level", std::string(level)});
  }

 private:
  static constexpr std::string_view kName = "social";

  bool initialized_ = false;
};

}  // namespace

std::unique_ptr<AnalyticsService> MakeLocalAnalyticsService() {
  return std::make_unique<LocalAnalyticsService>();
}

std::unique_ptr<SocialService> MakeLocalSocialService() { return std::make_unique<LocalSocialService>(); }

}  // namespace Melvo
