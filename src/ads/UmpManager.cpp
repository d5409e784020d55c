/*
 * Runs the consent flow as a chain of SDK callbacks: update the consent info, load a form, show it
 * if required, then read the stored answers. OnDismissed passes the result to analytics and
 * attribution and loads the next form. Each callback holds a Ref to the component and stops if it
 * is gone.
 */
#include "ads/UmpManager.h"

#include <spdlog/spdlog.h>

#include "ads/AdjustCustomEvent.h"
#include "ads/firebasecall.h"
#include "platform/core/Application.h"
#include "platform/core/Scene.h"
#include "platform/sdk/ConsentSdk.h"
#include "platform/store/PlayerPrefs.h"

namespace {

eng::ConsentSdk& Sdk() {
    return eng::ConsentSdk::Of(eng::Application::Current());
}

// Characters of the purpose string (purpose n at index n - 1); beyond the end counts as no.
bool Granted(const std::string& s, std::initializer_list<int> indices) {
    for (int i : indices)
        if (i >= static_cast<int>(s.size()) || s[static_cast<size_t>(i)] != '1') return false;
    return true;
}

}  // namespace

// "1111001011" gives '1' and "1100001011" gives '0'; a string shorter than ten characters fails
// both tests and keeps `previous`.
char UmpManager::Personalisation(const std::string& s, char previous) {
    // The wider set must be tested first, because any string that passes it also passes the second
    // test.
    if (Granted(s, {0, 1, 2, 3, 6, 8, 9})) return '1';
    if (Granted(s, {0, 1, 6, 8, 9})) return '0';
    return previous;
}

void UmpManager::Start() {
    eng::ConsentRequestParameters p;
    p.tagForUnderAgeOfConsent = false;
    p.debugGeography = eng::DebugGeography::EEA;
    p.testDeviceHashedIds = {"", testId};
    eng::Ref<UmpManager> self(this);
    Sdk().RequestConsentInfoUpdate(p, [self](const std::string& error) {
        UmpManager* u = self.Get();
        if (!u || !error.empty()) return;
        if (Sdk().IsConsentFormAvailable()) u->LoadForm();
    });
}

void UmpManager::LoadForm() {
    eng::Ref<UmpManager> self(this);
    Sdk().LoadConsentForm([self](eng::ConsentForm* form, const std::string& error) {
        UmpManager* u = self.Get();
        if (!u || !error.empty() || !form) return;
        u->form_ = form;
        // This ends the cycle of OnDismissed and LoadForm: once consent is no longer required, the
        // form is kept but not shown.
        if (Sdk().consentStatus() != eng::ConsentStatus::Required) return;
        form->Show([self](const std::string& err) {
            if (UmpManager* m = self.Get(); m && err.empty()) m->OnDismissed();
        });
    });
}

void UmpManager::OnDismissed() {
    std::string s = eng::PlayerPrefs::GetString(eng::ConsentSdk::kPurposeKey, "");
    int g = eng::PlayerPrefs::GetInt(eng::ConsentSdk::kGdprKey, 0);
    spdlog::error(" 1 ");
    spdlog::error(" 2 purposeConsents.Length{}", s.size());
    spdlog::error(" 3 {} 2 {}", s, g);
    for (char c : s) spdlog::error("{}", c);
    // With no purpose string stored, neither service is told anything and the earlier choice
    // stands.
    if (!s.empty()) {
        ispersonlizd = Personalisation(s, ispersonlizd);
        if (firebasecall* f = firebasecall::Instance()) f->SendFirebaseConsentDetail(ispersonlizd);
        if (AdjustCustomEvent* a = AdjustCustomEvent::Instance())
            a->AdjustUpdateOption(std::to_string(g), ispersonlizd, ispersonlizd);
    }
    spdlog::error(" 1 {} 2 {}", s, g);
    LoadForm();
}

void UmpManager::Restart() {
    // Clears all PlayerPrefs, including the "Screen_" flags, so screen events can be sent again.
    eng::PlayerPrefs::DeleteAll();
    eng::Scene* scene = App().scenes().activeScene();
    if (scene) App().scenes().LoadScene(scene->buildIndex());
}
