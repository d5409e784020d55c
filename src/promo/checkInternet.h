#pragma once
// Keeps the player online: every 10 s of real time it asks whether the machine can reach the
// network; while it cannot, the game is frozen (time scale 0) under an offline panel whose
// Retry button checks again. It runs only when the A/B value (CheckButtonChoice) is 1, and
// lives on an object that survives scene loads.
//
// The question: the offline switch and the machine's interfaces and routes (answered at once),
// then, with a ping address, a probe of it (at most one second) off the main thread; the
// routine waits for that answer frame by frame.
#include <future>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/net/Reachability.h"

namespace eng {
class GameObject;
}

enum class InternetConnection { Connected = 0, NotConnected = 1 };

class checkInternet : public eng::Component {
  public:
    eng::Ref<eng::GameObject> PanelToShow;
    InternetConnection CurrentConnection = InternetConnection::Connected;
    float waitTime = 5;  ///< real seconds before the next check
    bool retryClicked = false;
    bool Running = false;
    std::string pingAddress;  ///< IPv4 probed on top of the routes; "" = routes only
    int probePort = 53;       ///< the TCP port probed (a resolver answers on 53)
    int probeBudgetMs = 1000;

    /// For the panel's Retry button; ignored while a check runs.
    void Retry();
    bool IsNetConnected() const { return CurrentConnection == InternetConnection::Connected; }
    /// Sets CurrentConnection from the machine's own tables.
    void FirstEvent();

    void Awake() override;
    void Start() override;

  private:
    eng::Routine CheckRoutine();
    void ShowOnline();
    void ShowOffline();

    bool frozeGame_ = false;  // the freeze is ours to lift
};
