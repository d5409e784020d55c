#include "ads/firebasecall.h"

#include <spdlog/spdlog.h>

#include "platform/core/InstanceSlot.h"
#include "platform/core/Template.h"
#include "platform/sdk/AnalyticsRecorder.h"

firebasecall* firebasecall::Instance() {
    return eng::InstanceSlot<firebasecall>::Get();
}

void firebasecall::Awake() {
    eng::DontDestroyOnLoad(gameObject());
    if (!Instance()) eng::InstanceSlot<firebasecall>::Set(this);
    // The stand-in answers at once; the result is already on the main thread.
    OnDependencyCheck(eng::AnalyticsRecorder::Current().CheckDependencies());
}

void firebasecall::OnDependencyCheck(int status) {
    dependencyStatus = status;
    if (status != 0) {
        spdlog::error("Could not resolve all Firebase dependencies: {}",
                      status == 7 ? "UnavailableOther" : std::to_string(status));
        return;
    }
    firebaseInitialized = true;
}

bool firebasecall::Initialized() {
    firebasecall* f = Instance();
    return f && f->firebaseInitialized;
}

void firebasecall::Event(const std::string& name) {
    bool on = Initialized();
    spdlog::info("{} {}", on ? "True" : "False", name);
    if (on) eng::AnalyticsRecorder::Current().Design(name);
}

void firebasecall::Event(const std::string& name, const std::string& parameterName,
                         const std::string& parameterValue) {
    if (Initialized())
        eng::AnalyticsRecorder::Current().Design(name + parameterName + parameterValue);
}
