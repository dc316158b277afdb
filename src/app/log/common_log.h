#pragma once

#include <string>

// The system log and the log of one user. Both are opened here, but this build writes no lines to them.
namespace Melvo::CommonLog {

// The user's serial name, which names the user log's file. An empty one leaves that log closed.
const std::string& SN();
void SetSN(std::string value);

// Closes both logs, and the shared LogSystem.
void Close();

}  // namespace Melvo::CommonLog

// The game's own front to the console, which is silent in this build.
namespace Melvo::CommonDebug {

inline void Close() { CommonLog::Close(); }

}  // namespace Melvo::CommonDebug
