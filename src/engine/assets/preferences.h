#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// Named integers, floats and texts that outlive the process. A getter answers its fallback for a missing
// entry and for one of another kind. A damaged file reads as empty, and so does one longer than
// kMostFileBytes, which is not read.
class Preferences {
 public:
  // Some options take a few hundred bytes.
  static constexpr std::uintmax_t kMostFileBytes = 1 << 20;

  explicit Preferences(std::filesystem::path file);

  bool HasKey(std::string_view key) const { return entries_.contains(key); }
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string fallback = {}) const;

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
  void DeleteKey(std::string_view key);

  // Writes the file if anything changed. A failure is logged, and the next call tries again.
  void Save();

 private:
  using Value = std::variant<int, float, std::string>;

  template <class T>
  T Get(std::string_view key, T fallback) const;
  void Set(std::string_view key, Value value);

  std::filesystem::path file_;
  std::map<std::string, Value, std::less<>> entries_;
  bool changed_ = false;
};

// The application's preferences, in the data folder. They are saved when it pauses and when it quits.
Preferences& Prefs();

}  // namespace engine
