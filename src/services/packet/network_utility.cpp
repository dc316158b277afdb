/*
 * Turns a server kind into the addresses of that server, remembers which kind is current, feeds
 * messages to the packet manager and builds query strings. The current kind is one shared value:
 * SetServerType writes it, and the string form of GetServerURL reads it and then asks the optional
 * form. A change therefore shows in the next lookup, while addresses handed out earlier stay as
 * they were.
 */
#include "services/packet/network_utility.h"

#include "app/seams.h"
#include "app/settings.h"
#include "engine/net/url.h"
#include "services/packet/packet_manager.h"

namespace MelvoUtility::NetworkUtility {
namespace {

using Kind = MelvoUtility::GameServerType;

struct ServerChoice {
  Kind _gameServerType = Kind::Quorv_LIVE;
};

const std::string& Host(const std::string& name) {
  return Settings::Instance().Text("gameServerHosts." + name);
}

ServerURLInfo PrivateServer(const std::string& address, std::string tcpPort, int httpPort) {
  return {fmt::format("http://{}:{}", address, httpPort), {address, std::move(tcpPort), false}};
}

ServerURLInfo PublisherServer(const std::string& name, const std::string& scheme) {
  // One name selects two settings: "live" reads gameServerHosts.liveHttp and
  // gameServerHosts.liveTcp.
  return {scheme + Host(name + "Http"), {Host(name + "Tcp"), "38300", true}};
}

}  // namespace

Kind GameServerType() { return Service<ServerChoice>()._gameServerType; }

void SetServerType(Kind type) { Service<ServerChoice>()._gameServerType = type; }

std::optional<ServerURLInfo> GetServerURL(Kind gameServertype) {
  switch (gameServertype) {
    case Kind::Local_Dev: return PrivateServer(Host("localDev"), "38309", 5000);
    case Kind::Local_DQ:
    case Kind::Local_TQ:
    case Kind::Quorv_DEV: return PrivateServer(Host("localDQ"), "38301", 80);
    case Kind::Quorv_DQ: return PublisherServer("qa", "http://");
    case Kind::Quorv_LIVE: return PublisherServer("live", "https://");
    default: return std::nullopt;
  }
}

std::string GetServerURL(ServerType serverType) {
  const auto current = GetServerURL(GameServerType());
  // The test for a value comes first, so an unknown kind gives an empty string and is not
  // dereferenced.
  return current && serverType == ServerType::GameServer ? current->_gameServerUrl : std::string();
}

void SendPacket(NetworkType networkType, std::uint16_t major, std::uint16_t minor) {
  if (networkType != NetworkType::None) return;
  try {
    PacketManager::Instance().OnRecv(major, minor, {}, false);
  } catch (const std::exception& error) {
    ShowMessage(error.what());
  }
}

std::string AddParameterQuery(std::string_view baseurl, std::string_view prefix,
                              const std::vector<std::pair<std::string, std::string>>& queryParam) {
  std::string url = fmt::format("{}{}", baseurl, prefix);
  char separator = '?';
  for (const auto& [key, value] : queryParam) {
    // The exchange yields '?' for the first pair and '&' from then on: "b", "/p" and the pairs
    // a=1, c=2 give "b/p?a=1&c=2". Without pairs no '?' is added.
    url += fmt::format("{}{}={}", std::exchange(separator, '&'), PercentEncode(key), PercentEncode(value));
  }
  return url;
}

}  // namespace MelvoUtility::NetworkUtility
