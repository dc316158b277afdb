/*
 * Checks the way of a packet through PacketManager: a receiver turns the message into a result
 * code, which goes to the subscribers and to the result event. Other tests cover sending, the
 * server address that follows from the chosen kind, and the building of queries. The fixture
 * registers a single packet, whose receivers answer 0 or -1, or throw.
 */
#include "app/seams.h"
#include "app/settings.h"
#include "services/packet/packet_manager.h"
#include "support/engine_test.h"

namespace Melvo {
namespace {

using testing::ElementsAre;

constexpr std::uint16_t kShop = 7;
constexpr std::uint16_t kBuy = 1;
constexpr std::uint16_t kBroken = 2;

struct ShopPacket : BasePacket {
  ShopPacket() : BasePacket(MelvoUtility::ServerType::GameServer, kShop) {
    _packetReceiver[kBuy] = [](auto, const auto&, bool isError) -> std::int16_t { return isError ? -1 : 0; };
    _packetReceiver[kBroken] = [](auto, const auto&, bool) -> std::int16_t {
      throw std::runtime_error("Closed");
    };
  }
};

struct Customer : PacketCallbackBase {
  // Ties the subscription to the node's enabled state, which the first test uses to silence the
  // customer.
  Customer() { _state = RegistState::OnEnable_OnDisable; }
  std::vector<PacketCallbackAttribute> PacketCallbacks() const override {
    // No packet is registered under 99, so the second entry is a subscription that nothing can
    // answer.
    return {{kShop, kBuy}, {99, kBuy}};
  }
  void PacketResultCallback(std::uint16_t, std::uint16_t, std::int16_t result) override {
    results.push_back(result);
  }

  std::vector<int> results;
};

class Packets : public testing_support::EngineTest {
 protected:
  Packets() { PacketManager::Instance().AddPacket(std::make_unique<ShopPacket>()); }
};

TEST_F(Packets, AMessageReachesItsSubscribersAndThenTheResultEvent) {
  auto& manager = PacketManager::Instance();
  std::vector<std::string> raised;
  manager.OnPacketResult.Add([&](auto major, auto minor, auto result, const std::string& errorMsg) {
    raised.push_back(fmt::format("{} {} {} {}", major, minor, result, errorMsg));
  });
  auto& customer = NewNode().Add<Customer>();

  manager.OnRecv(kShop, kBuy, std::string("sold out"), true);
  // Neither a minor number without a receiver nor a major number without a packet may give a
  // result or raise the event.
  manager.OnRecv(kShop, 50, {}, false);
  manager.OnRecv(99, kBuy, {}, false);
  customer.SetEnabled(false);
  // The disabled customer misses this one, but the event is still raised, with result 0 and an
  // empty text.
  manager.OnRecv(kShop, kBuy, 12, false);
  EXPECT_THAT(customer.results, ElementsAre(-1));
  EXPECT_THAT(raised, ElementsAre("7 1 -1 sold out", "7 1 0 "));
}

TEST_F(Packets, OnlyALocalSendIsDeliveredAndItsFailureIsShown) {
  std::vector<std::string> shown;
  Seams::Instance().showMessage = [&](std::string text, Action) { shown.push_back(text); };
  // Both sends name the receiver that throws. "Closed" is shown once, for the local send of kind
  // None.
  NetworkUtility::SendPacket(NetworkType::HTTP, kShop, kBroken);
  NetworkUtility::SendPacket(NetworkType::None, kShop, kBroken);
  EXPECT_THAT(shown, ElementsAre("Closed"));
}

TEST_F(Packets, TheServerFollowsTheChosenKind) {
  using NetworkUtility::GetServerURL;
  EXPECT_THAT(GetServerURL(ServerType::GameServer), testing::StartsWith("https://"));
  Settings::Instance().Set("gameServerHosts.localDQ", "10.0.0.1");
  NetworkUtility::SetServerType(GameServerType::Local_TQ);
  EXPECT_EQ(GetServerURL(ServerType::GameServer), "http://10.0.0.1:80");
  EXPECT_EQ(GetServerURL(GameServerType::Quorv_DEV)->_tcpServerInfo.ToString(), "10.0.0.1:38301");
  // A kind that has no server must give an empty address, not the one chosen before.
  NetworkUtility::SetServerType(GameServerType::Max);
  EXPECT_EQ(GetServerURL(ServerType::GameServer), "");
}

TEST_F(Packets, AQueryCannotBeBentByItsValues) {
  using NetworkUtility::AddParameterQuery;
  EXPECT_EQ(AddParameterQuery("http://h/", "index", {}), "http://h/index");
  // Unescaped, "x&c=2#" would be read as the value x, a second parameter c and the start of a
  // fragment.
  EXPECT_EQ(AddParameterQuery("http://h/", "index", {{"b", "1"}, {"a b", "x&c=2#"}}),
            "http://h/index?b=1&a%20b=x%26c%3D2%23");
}

}  // namespace
}  // namespace Melvo
