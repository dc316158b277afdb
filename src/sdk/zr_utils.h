#pragma once

#include <exception>
#include <string>
#include <string_view>

// The SDK's console lines. Every one of them goes through WithholdSecrets.
namespace Zumorix::ZRUtils {

void Log(std::string_view msg);
// The label, and below it the JSON text, indented.
void Log(std::string_view msg1, std::string_view jsonString);
void LogWarning(std::string_view msg);
void LogError(std::string_view msg);
void LogError(const std::exception& e);

// Breaks and indents at every bracket and comma, even inside quotation marks.
std::string ArrangeJSON(std::string_view jsonStr);

// A flag as the SDK's lines spell it.
constexpr std::string_view FlagText(bool flag) { return flag ? "True" : "False"; }

}  // namespace Zumorix::ZRUtils
