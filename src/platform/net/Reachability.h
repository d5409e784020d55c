#pragma once
// What the device reports about its network: not reachable, or reachable through a carrier
// or a local network. A setting (or a test) states it; nothing here probes the network.
#include "platform/core/EngineModule.h"

namespace eng {

class Application;

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork
};

class Reachability final : public EngineModule {
  public:
    static Reachability& Of(Application& app);
    NetworkReachability status = NetworkReachability::ReachableViaLocalAreaNetwork;
    bool online() const { return status != NetworkReachability::NotReachable; }
};

}  // namespace eng
