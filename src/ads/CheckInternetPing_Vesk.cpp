#include "ads/CheckInternetPing_Vesk.h"

#include "platform/core/Application.h"
#include "platform/core/InstanceSlot.h"

CheckInternetPing_Vesk* CheckInternetPing_Vesk::Instance() {
    return eng::InstanceSlot<CheckInternetPing_Vesk>::Get();
}

void CheckInternetPing_Vesk::Awake() {
    if (!Instance()) eng::InstanceSlot<CheckInternetPing_Vesk>::Set(this);
}

// The ping's own wall-clock budget is the same as the game-time one, so a frozen game's ping
// still ends.
std::shared_ptr<eng::Ping> CheckInternetPing_Vesk::NewPing(const std::string& address) const {
    return std::make_shared<eng::Ping>(address, port, static_cast<int>(timeOut * 1000));
}

void CheckInternetPing_Vesk::CheckInternetConnection(Callback callback) {
    if (busy) return;
    busy = true;
    StartCoroutine(PingRoutine(NewPing(defaultAddress), std::move(callback), true));
}

void CheckInternetPing_Vesk::CheckPing(const std::string& address, Callback callback) {
    StartCoroutine(PingRoutine(NewPing(address), std::move(callback), false));
}

eng::Routine CheckInternetPing_Vesk::PingRoutine(std::shared_ptr<eng::Ping> ping, Callback callback,
                                                 bool ownsBusy) {
    // Each ping counts its own wait (two at once must not spend one budget). Game time, as
    // the budget is: a frozen game waits, but the ping's own wall-clock budget still ends it.
    float waited = 0;
    while (!ping->isDone() && waited < timeOut) {
        co_await eng::WaitForEndOfFrame{};
        waited += eng::Application::Current().time().deltaTime();
        if (ownsBusy) tempTime = waited;
    }
    bool success = waited < timeOut && ping->time() >= 0 && ping->time() < kMaxRoundTripMs;
    if (ownsBusy) {
        busy = false;
        tempTime = 0;
    }
    if (callback) callback(success, *ping);
}
