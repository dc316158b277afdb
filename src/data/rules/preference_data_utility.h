#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "app/value/parse_utility.h"

// What the downloaded preferences say. Until they arrive, every answer is false or empty.
namespace MelvoUtility::PreferenceDataUtility {

// With its line breaks restored; none for an unknown key.
std::optional<std::string> FindText(std::string_view key);

template <class T = std::string>
T GetValue(std::string_view key) {
  const auto text = FindText(key);
  return text ? ParseUtility::GetValue<T>(*text) : T();
}

// Maintenance is under way.
bool IsInspect();
std::string InspectTitle();
std::string InspectMessage();

// This build is older than the oldest one allowed.
bool IsUnderVersion();
std::string NewVersionMessage();
std::string MarketUrl();

std::string BundleVersion();
bool IsTestEnverment();

// Number by number, so that 1.0.10 comes after 1.0.9. A number that is left out counts as 0.
std::strong_ordering CompareVersions(std::string_view a, std::string_view b);

}  // namespace MelvoUtility::PreferenceDataUtility
