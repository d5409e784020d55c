#pragma once
// Stand-in for the user-consent SDK of the second advert network: a consent-information
// update (is a form required here?), form availability, form loading, and a form that is a
// real panel on screen: one toggle per purpose (ten purposes of the transparency and
// consent framework), "Accept all", "Reject all" and "Save choices". Closing it stores the
// framework's values in the application preferences, as the real SDK does on a phone:
//   "IABTCF_PurposeConsents"  string of '0'/'1', purpose 1 first (ten characters)
//   "IABTCF_gdprApplies"      int 1 inside the consent region, else 0
// The form is required when the device is in the consent region (by the settings, or by a
// debug geography for a listed test device) and no consent string is stored yet.
// Results reach callers on the main thread. Widget names: "ConsentPanel",
// "ConsentPurpose1".."ConsentPurpose10" (toggles), "ConsentAcceptAll", "ConsentRejectAll",
// "ConsentSave".
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/core/Ref.h"

namespace eng {

class Application;
class GameObject;
class Toggle;

struct ConsentSettings {
    /// "eea" inside the consent region, anything else outside it.
    std::string region = "other";
    /// This device's hashed id, matched against a request's test devices.
    std::string deviceId = "local-device";
    /// Headless viewer: "manual" waits for clicks, "accept_all" / "reject_all" answer at once.
    std::string viewer = "manual";
};

enum class DebugGeography { Disabled = 0, EEA = 1, NotEEA = 2 };
enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

class ConsentSdk;

class ConsentForm {
  public:
    /// Puts the panel on screen; `dismissed` runs on the main thread once it closes, with
    /// an empty error.
    void Show(std::function<void(const std::string& error)> dismissed);

  private:
    friend class ConsentSdk;
    ConsentSdk* sdk_ = nullptr;
};

class ConsentSdk final : public EngineModule {
  public:
    static constexpr int kPurposes = 10;
    static constexpr const char* kPurposeKey = "IABTCF_PurposeConsents";
    static constexpr const char* kGdprKey = "IABTCF_gdprApplies";

    static ConsentSdk& Of(Application& app);
    void Configure(const ConsentSettings& s) { settings_ = s; }

    void RequestConsentInfoUpdate(const ConsentRequestParameters& params,
                                  std::function<void(const std::string& error)> done);
    ConsentStatus consentStatus() const { return status_; }
    bool IsConsentFormAvailable() const { return formAvailable_; }
    void LoadConsentForm(std::function<void(ConsentForm*, const std::string& error)> done);

    /// The panel's choices, purpose 1 first (tests and the panel's buttons).
    void Answer(const std::vector<bool>& purposes);

  private:
    friend class ConsentForm;
    void Show(std::function<void(const std::string&)> dismissed);
    void BuildPanel();
    std::vector<bool> Chosen() const;

    ConsentSettings settings_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    bool formAvailable_ = false;
    bool inRegion_ = false;
    ConsentForm form_;
    std::function<void(const std::string&)> dismissed_;
    Ref<GameObject> panel_;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace eng
