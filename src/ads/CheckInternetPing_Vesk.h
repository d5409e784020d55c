#pragma once
// Measures whether an address answers a ping quickly: done within `timeOut` seconds of game
// time with a round trip under 120 ms is a success. A utility: the game itself starts no ping
// with it. The default address is the build setting pingAddress, empty by default, and an
// empty or bad address fails at once without sending anything.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/net/Ping.h"

class CheckInternetPing_Vesk : public eng::Component {
  public:
    using Callback = std::function<void(bool success, const eng::Ping& ping)>;
    static constexpr int kMaxRoundTripMs = 120;

    float timeOut = 1;   ///< budget in seconds of game time
    float tempTime = 0;  ///< game time the default address's ping has waited
    bool busy = false;   ///< a ping of the default address runs
    std::string defaultAddress;
    int port = 0;  ///< 0: an ICMP echo where allowed; else a datagram to this port

    /// The first one created, or null.
    static CheckInternetPing_Vesk* Instance();

    /// Pings the default address, unless such a ping already runs (then the call is ignored).
    void CheckInternetConnection(Callback callback);
    /// Pings `address` whatever runs already.
    void CheckPing(const std::string& address, Callback callback);

    void Awake() override;

  private:
    std::shared_ptr<eng::Ping> NewPing(const std::string& address) const;
    eng::Routine PingRoutine(std::shared_ptr<eng::Ping> ping, Callback callback, bool ownsBusy);
};
