#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace MelvoUtility {

enum class GameServerType { Local_Dev, Local_DQ, Local_TQ, Quorv_DEV, Quorv_DQ, Quorv_LIVE, Max };
enum class ServerType { Client, GameServer, Max };
enum class NetworkType { None, TCP, HTTP };

// The table of game servers. The game makes no request to any of them.
namespace NetworkUtility {

struct TcpServerInfo {
  std::string IP;
  std::string Port;
  // IP is a name to resolve.
  bool IsDNS = false;

  std::string ToString() const { return IP + ":" + Port; }
};

struct ServerURLInfo {
  // The base of HTTP addresses.
  std::string _gameServerUrl;
  TcpServerInfo _tcpServerInfo;
};

// The live server, until the developer panel chooses another.
MelvoUtility::GameServerType GameServerType();
void SetServerType(MelvoUtility::GameServerType type);

// None for an unknown kind. The hosts are settings.
std::optional<ServerURLInfo> GetServerURL(MelvoUtility::GameServerType gameServertype);
// The base address of the current game server; empty for anything else.
std::string GetServerURL(ServerType serverType);

// With NetworkType::None the message is received at once, without data, and a failure in that is shown to the
// player. There is no transport for the other types, so they do nothing.
void SendPacket(NetworkType networkType, std::uint16_t major, std::uint16_t minor);

// Keys and values are percent-encoded.
std::string AddParameterQuery(std::string_view baseurl, std::string_view prefix,
                              const std::vector<std::pair<std::string, std::string>>& queryParam);

}  // namespace NetworkUtility
}  // namespace MelvoUtility
