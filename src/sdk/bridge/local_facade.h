#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/json_record.h"
#include "sdk/bridge/zr_facade.h"

namespace Zumorix {

// The platform library's stand-in. It keeps alarms, consents, push switches and a guest account in the
// data folder. It sends nothing anywhere and shows nothing: whatever needs a store, a server, an outside
// account or a screen of the library fails. Answers come in the next frame.
class LocalFacade final : public ZRFacade {
 public:
  // A file of flags and a few alarms; a longer one is damaged, and not read.
  static constexpr std::uintmax_t kMostStoredBytes = 1 << 20;

  struct Alarm {
    int id = 0;
    std::int64_t due = 0;  // milliseconds from 1970
    std::string message;

    static auto JsonKeys() {
      return std::tuple{JsonKey{"id", &Alarm::id}, JsonKey{"due", &Alarm::due},
                        JsonKey{"message", &Alarm::message}};
    }
  };

  // The alarms in the file that are not yet due, by id.
  static std::vector<Alarm> PendingAlarms();

  LocalFacade();
  Value Call(std::string_view method, const Arguments& arguments) override;

 private:
  struct Stored {
    std::vector<Alarm> alarms;
    bool publisherPolicy = false;
    bool advertiseTerm = false;
    bool advertiseNightTerm = false;
    bool pushAllow = true;
    bool localPushAllow = true;
    std::string guestId;  // empty before the first login

    static auto JsonKeys() {
      return std::tuple{JsonKey{"alarms", &Stored::alarms},
                        JsonKey{"publisherPolicy", &Stored::publisherPolicy},
                        JsonKey{"advertiseTerm", &Stored::advertiseTerm},
                        JsonKey{"advertiseNightTerm", &Stored::advertiseNightTerm},
                        JsonKey{"pushAllow", &Stored::pushAllow},
                        JsonKey{"localPushAllow", &Stored::localPushAllow},
                        JsonKey{"guestId", &Stored::guestId}};
    }
  };

  struct Message {
    std::string key;
    std::string method;
    std::string parameter;
  };

  using Method = Value (LocalFacade::*)(const Arguments&);

  static Method FindMethod(std::string_view name);
  static Stored Load();
  void Save();

  Value Accept(const Arguments&) { return {}; }
  Value Decline(const Arguments&) { return false; }
  template <const std::string_view& failure, int keyIndex = 0>
  Value Fail(const Arguments& arguments);
  template <bool Stored::*flag>
  Value Get(const Arguments& arguments);
  template <bool Stored::*... flags>
  Value Set(const Arguments& arguments);

  Value SetProperties(const Arguments& arguments);
  Value LoginAsGuest(const Arguments& arguments);
  Value LoginAsCachedGuest(const Arguments& arguments);
  Value CheckPublisherPolicy(const Arguments& arguments);
  Value RegisterAlarm(const Arguments& arguments);
  Value CancelAlarm(const Arguments& arguments);
  Value GetAdvertisingId(const Arguments& arguments);
  Value CheckNetworkStatus(const Arguments& arguments);

  std::string GuestLogin() const;
  void Post(std::string_view key, std::string_view method, std::string_view parameter);
  void Send(const Message& message);

  Stored stored_ = Load();
  int appId_ = 0;
  std::vector<Message> outbox_;
};

}  // namespace Zumorix
