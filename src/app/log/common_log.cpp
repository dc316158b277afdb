#include "app/log/common_log.h"

#include <algorithm>

#include "app/log/log_system.h"
#include "app/prelude.h"

namespace Melvo::CommonLog {
namespace {

struct Logs {
  LogSystem systemLog{"KVQ_log_System.txt"};
  LogSystem userLog;
  std::string _sn;
};

// Nothing in a serial name may lead to another folder, or end the file's name early.
std::string SafeInFileName(std::string text) {
  std::ranges::replace_if(
      text, [](char c) { return c == '/' || c == '\\' || c == '\0'; }, '_');
  return text;
}

}  // namespace

const std::string& SN() { return Service<Logs>()._sn; }

void SetSN(std::string value) {
  auto& logs = Service<Logs>();
  logs._sn = std::move(value);
  logs.userLog.End();
  if (!logs._sn.empty()) logs.userLog.Begin(fmt::format("KVQ_log_({0}).txt", SafeInFileName(logs._sn)));
}

void Close() {
  Service<Logs>().systemLog.End();
  Service<Logs>().userLog.End();
  LogSystem::Instance().End();
}

}  // namespace Melvo::CommonLog
