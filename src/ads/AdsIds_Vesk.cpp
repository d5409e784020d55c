/*
 * Settles an A/B choice once per profile and makes it available for the run. Awake looks for the
 * saved mark: if it is there, the stored choice is loaded; if not, the component waits for the
 * remote values. The update handler then saves the mark and the choice and refreshes the value
 * that ButtonChoice hands out.
 */
#include "ads/AdsIds_Vesk.h"

#include <spdlog/spdlog.h>

#include "platform/core/Application.h"
#include "platform/core/InstanceSlot.h"
#include "platform/core/Template.h"
#include "platform/sdk/RemoteConfigService.h"
#include "platform/store/PlayerPrefs.h"

namespace {

struct Choice {
    int value = 1;
};

constexpr const char* kReceivedKey = "ABTestingRecieved";
constexpr const char* kCheckKey = "CheckInternet";

}  // namespace

AdsIds_Vesk* AdsIds_Vesk::Instance() {
    return eng::InstanceSlot<AdsIds_Vesk>::Get();
}

int& AdsIds_Vesk::ButtonChoice() {
    // The value lives in the application and not in the component, so it can be read before any
    // instance exists. The reference also lets callers change it.
    return eng::Application::Current().Global<Choice>().value;
}

void AdsIds_Vesk::Awake() {
    eng::InstanceSlot<AdsIds_Vesk>::Set(this);
    eng::DontDestroyOnLoad(gameObject());
    if (!eng::PlayerPrefs::HasKey(kReceivedKey)) {
        // The handler holds a checked handle because the service may report after this component
        // has been destroyed.
        eng::Ref<AdsIds_Vesk> self(this);
        eng::RemoteConfigService::Of(App()).abUpdated += [self] {
            if (AdsIds_Vesk* a = self.Get()) a->OnRemoteConfigsUpdated();
        };
        return;
    }
    ButtonChoice() = eng::PlayerPrefs::GetInt(kCheckKey, 1);
}

void AdsIds_Vesk::OnRemoteConfigsUpdated() {
    if (eng::PlayerPrefs::HasKey(kReceivedKey)) return;  // the first value stays
    std::string v = eng::RemoteConfigService::Of(App()).GetAbValue("CheckInt", "1");
    spdlog::warn("ABResult = {}", v);
    // The mark is what ends the experiment for this profile: later updates return early and later
    // runs skip the subscription.
    eng::PlayerPrefs::SetInt(kReceivedKey, 1);
    if (v == "0") eng::PlayerPrefs::SetInt(kCheckKey, 0);
    if (v == "1") eng::PlayerPrefs::SetInt(kCheckKey, 1);
    // Reading the choice back from the profile gives this run the value just saved: a remote "0"
    // stores 0 and ButtonChoice becomes 0.
    ButtonChoice() = eng::PlayerPrefs::GetInt(kCheckKey, 0);
}
