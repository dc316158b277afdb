/*
 * Keeps options in a map in memory, which the constructor fills from a JSON file. Getters and
 * setters touch the map alone; a real change sets changed_, and Save then writes the whole map
 * back. The application's own instance hooks Save to the runtime's background and quit events.
 */
#include "engine/assets/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/assets/files.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

struct ApplicationPreferences : Preferences {
  ApplicationPreferences() : Preferences(Runtime::Current().Options().dataDir / "preferences.json") {
    Runtime::Current().backgroundChanged.Add([this](bool) { Save(); });
    Runtime::Current().quitting.Add([this] { Save(); });
  }
};

}  // namespace

Preferences& Prefs() { return Service<ApplicationPreferences>(); }

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
  std::error_code unread;
  const Bytes text = ReadFile(file_, unread, kMostFileBytes);
  // A missing file is the normal first start, so it gives no warning.
  if (unread && !IsMissing(unread)) {
    console::Warning("{} is not read, and the options start afresh: {}", file_.string(), unread.message());
  }
  // With exceptions off, text that does not parse gives a discarded value, which is no object, so
  // the check below covers damaged and empty files too.
  const auto stored = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!stored.is_object()) return;
  for (const auto& [key, value] : stored.items()) {
    // The kind of number decides the entry's type: a float 2 is written as 2.0 and so comes back
    // as a float. Booleans, nulls and nested values match no branch and are dropped.
    if (value.is_number_integer()) entries_[key] = value.get<int>();
    if (value.is_number_float()) entries_[key] = value.get<float>();
    if (value.is_string()) entries_[key] = value.get<std::string>();
  }
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
  const auto entry = entries_.find(key);
  const T* value = entry == entries_.end() ? nullptr : std::get_if<T>(&entry->second);
  return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) const { return Get(key, fallback); }
std::string Preferences::GetString(std::string_view key, std::string fallback) const {
  return Get(key, std::move(fallback));
}

void Preferences::Set(std::string_view key, Value value) {
  const auto [entry, added] = entries_.try_emplace(std::string(key));
  // A new entry starts as the integer 0, so comparing alone would miss a first Set to 0; `added`
  // catches it.
  changed_ |= added || entry->second != value;
  entry->second = std::move(value);
}

void Preferences::DeleteKey(std::string_view key) { changed_ |= entries_.erase(std::string(key)) > 0; }

void Preferences::Save() {
  if (!changed_) return;
  auto stored = nlohmann::json::object();
  for (const auto& [key, value] : entries_) std::visit([&](const auto& held) { stored[key] = held; }, value);

  // Without the replace handler, dump throws on text that is not valid UTF-8.
  const std::string text = stored.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  std::filesystem::path culprit;
  if (const std::error_code error = ReplaceFile(file_, AsBytes(text), &culprit)) {
    console::Error("Cannot save {}: {}", file_.string(), ReplaceErrorText(error, culprit, file_));
  } else {
    changed_ = false;
  }
}

}  // namespace engine
