/*
 * Decides whether a consent form is needed, shows it, and stores the answer in the preferences.
 * RequestConsentInfoUpdate() has to run first, since it sets the region and form availability that
 * the later steps read; LoadConsentForm() then hands out the form, whose Show() builds the panel
 * or answers at once for an automatic viewer. Buttons and automatic viewers all end in Answer(),
 * which writes the preferences, closes the panel and reports back. Callbacks are posted to the
 * main thread queue, so they do not run inside the call that caused them.
 */
#include "platform/sdk/ConsentSdk.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "platform/sdk/MainThreadQueue.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/OverlayCanvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace eng {

namespace {

// The framework's ten purposes, as the form lists them.
constexpr const char* kPurposeNames[ConsentSdk::kPurposes] = {
    "Store and/or access information on a device",
    "Use limited data to select advertising",
    "Create profiles for personalised advertising",
    "Use profiles to select personalised advertising",
    "Create profiles to personalise content",
    "Use profiles to select personalised content",
    "Measure advertising performance",
    "Measure content performance",
    "Understand audiences through statistics",
    "Develop and improve services",
};

constexpr Vec2 kMiddle{0.5f, 0.5f};

// Places text relative to the centre of its parent, so the positions in BuildPanel() are offsets
// from the middle of the card or row.
Text* Caption(Transform& parent, const std::string& name, const std::string& text, Vec2 pos,
              Vec2 size, int fontSize, Color color, TextAnchor align = TextAnchor::MiddleLeft) {
    return TextChild(parent, name, kMiddle, kMiddle, pos, size, fontSize, color, text, align);
}

Button* PanelButton(Transform& parent, const std::string& name, const std::string& label, Vec2 pos,
                    Color color, std::function<void()> onClick) {
    GameObject* go = RectChild(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, {330, 80});
    go->AddComponent<Image>("button")->SetColor(color);
    auto* b = go->AddComponent<Button>();
    b->onClick.AddListener(std::move(onClick));
    Caption(go->transform(), name + "Text", label, {0, 0}, {330, 80}, 32, {1, 1, 1, 1},
            TextAnchor::MiddleCenter);
    return b;
}

}  // namespace

ConsentSdk& ConsentSdk::Of(Application& app) {
    return app.Module<ConsentSdk>();
}

void ConsentSdk::RequestConsentInfoUpdate(const ConsentRequestParameters& p,
                                          std::function<void(const std::string&)> done) {
    // The debug geography counts only for a listed device. With region "other", this device listed
    // and EEA asked for, the form is required until an answer is stored; an unlisted device keeps
    // its configured region.
    bool testDevice = std::find(p.testDeviceHashedIds.begin(), p.testDeviceHashedIds.end(),
                                settings_.deviceId) != p.testDeviceHashedIds.end();
    inRegion_ = settings_.region == "eea";
    if (testDevice && p.debugGeography != DebugGeography::Disabled)
        inRegion_ = p.debugGeography == DebugGeography::EEA;
    // Only the presence of the key matters, so a stored refusal of all purposes counts as answered
    // too.
    bool answered = PlayerPrefs::HasKey(kPurposeKey);
    status_ = !inRegion_ ? ConsentStatus::NotRequired
              : answered ? ConsentStatus::Obtained
                         : ConsentStatus::Required;
    // Depends on the region alone, so the form can be loaded and shown again after an answer.
    formAvailable_ = inRegion_;
    // The status is already set when this is posted; only the callback waits.
    MainThreadQueue::Of(Application::Current()).Post([done] { done(""); });
}

void ConsentSdk::LoadConsentForm(std::function<void(ConsentForm*, const std::string&)> done) {
    // The form has no link to the SDK before this line, and its Show() uses that link unchecked,
    // so a form must come from here. It stays a member of the SDK; callers get a plain pointer
    // that they must not delete.
    form_.sdk_ = this;
    // Taken at the time of the call, so a consent update made before the callback runs does not
    // change this result.
    bool ok = formAvailable_;
    MainThreadQueue::Of(Application::Current()).Post([this, ok, done] {
        if (ok)
            done(&form_, "");
        else
            done(nullptr, "No form is available in this region");
    });
}

void ConsentForm::Show(std::function<void(const std::string&)> dismissed) {
    sdk_->Show(std::move(dismissed));
}

void ConsentSdk::Show(std::function<void(const std::string&)> dismissed) {
    // The refused caller gets the error through its own callback; the one kept for the open form
    // is left alone.
    if (panel_.Get()) {  // one form at a time, as on a phone
        MainThreadQueue::Of(Application::Current()).Post([dismissed] {
            dismissed("The form is already on screen");
        });
        return;
    }
    // Must be set before Answer(), which an automatic viewer reaches right below and which takes
    // the callback from here.
    dismissed_ = std::move(dismissed);
    if (settings_.viewer == "accept_all" || settings_.viewer == "reject_all") {
        Answer(std::vector<bool>(kPurposes, settings_.viewer == "accept_all"));
        return;
    }
    BuildPanel();
}

void ConsentSdk::BuildPanel() {
    GameObject* root = CreateOverlayCanvas("ConsentPanel", 1100);
    if (!root) return;
    Transform& t = root->transform();
    RectChild(t, "ConsentShade", {0, 0}, {1, 1}, {0, 0}, {0, 0})
        ->AddComponent<Image>("")
        ->SetColor({0, 0, 0, 0.6f});
    GameObject* card = RectChild(t, "ConsentCard", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1300, 980});
    card->AddComponent<Image>("panel")->SetColor({0.97f, 0.97f, 0.99f, 1});
    Transform& c = card->transform();
    Color ink{0.12f, 0.14f, 0.22f, 1};
    Caption(c, "ConsentTitle", "This game asks for your consent", {0, 430}, {1200, 70}, 46, ink,
            TextAnchor::MiddleCenter);
    Caption(c, "ConsentIntro",
            "We and our partners use data for the purposes below. Choose what you allow.", {0, 370},
            {1200, 50}, 28, {0.35f, 0.37f, 0.45f, 1}, TextAnchor::MiddleCenter);
    // Toggles of an earlier panel must go, because Chosen() takes the position in this list as the
    // purpose number.
    toggles_.clear();
    for (int i = 0; i < kPurposes; ++i) {
        // Rows are 54 high and 62 apart, which leaves gaps of 8. The first sits at 300 and the
        // tenth at -258, above the buttons at -410.
        float y = 300 - i * 62.0f;
        std::string n = std::to_string(i + 1);
        GameObject* row =
            RectChild(c, "ConsentPurpose" + n, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, y}, {1160, 54});
        row->AddComponent<Image>("")->SetColor({0.9f, 0.91f, 0.95f, 1});
        auto* toggle = row->AddComponent<Toggle>();
        GameObject* box = RectChild(row->transform(), "ConsentPurpose" + n + "Box", {0, 0.5f},
                                    {0, 0.5f}, {40, 0}, {40, 40});
        box->AddComponent<Image>("")->SetColor({0.75f, 0.77f, 0.85f, 1});
        auto* check = RectChild(box->transform(), "ConsentPurpose" + n + "Check", {0, 0}, {1, 1},
                                {0, 0}, {-10, -10})
                          ->AddComponent<Image>("");
        check->SetColor({0.2f, 0.6f, 0.3f, 1});
        check->SetRaycastTarget(false);
        toggle->SetGraphic(check);
        // Each purpose starts switched off, even when choices are already stored, so saving
        // without a click stores ten zeros.
        toggle->SetIsOnWithoutNotify(false);
        Caption(row->transform(), "ConsentPurpose" + n + "Text", n + ". " + kPurposeNames[i],
                {40, 0}, {1040, 54}, 28, ink);
        toggles_.push_back(toggle);
    }
    PanelButton(c, "ConsentRejectAll", "Reject all", {-380, -410}, {0.55f, 0.3f, 0.3f, 1},
                [this] { Answer(std::vector<bool>(kPurposes, false)); });
    // The toggles are read when the button is clicked, not when the panel is built.
    PanelButton(c, "ConsentSave", "Save choices", {0, -410}, {0.3f, 0.4f, 0.6f, 1},
                [this] { Answer(Chosen()); });
    PanelButton(c, "ConsentAcceptAll", "Accept all", {380, -410}, {0.2f, 0.55f, 0.3f, 1},
                [this] { Answer(std::vector<bool>(kPurposes, true)); });
    panel_ = root;
}

std::vector<bool> ConsentSdk::Chosen() const {
    std::vector<bool> v;
    // A toggle that no longer exists counts as refused, which keeps the later purposes at their
    // positions.
    for (const Ref<Toggle>& t : toggles_) v.push_back(t.Get() && t.Get()->isOn());
    return v;
}

// Also works without a panel, as for automatic viewers and tests; the panel is destroyed only if
// there is one.
void ConsentSdk::Answer(const std::vector<bool>& purposes) {
    std::string s;
    // The text is always kPurposes characters long: missing entries become '0' and extra ones are
    // ignored. {true, false, true} gives "1010000000".
    for (int i = 0; i < kPurposes; ++i)
        s += i < static_cast<int>(purposes.size()) && purposes[i] ? '1' : '0';
    PlayerPrefs::SetString(kPurposeKey, s);
    // Uses the region found by the last consent update; before any update it is 0.
    PlayerPrefs::SetInt(kGdprKey, inRegion_ ? 1 : 0);
    status_ = ConsentStatus::Obtained;
    if (GameObject* p = panel_.Get()) Destroy(p);
    panel_ = {};
    toggles_.clear();
    spdlog::info("consent: choices stored");
    // Posted after the preferences and status are set, so the callback sees the new state. Without
    // a preceding Show() there is no callback and nothing is posted.
    if (auto done = std::move(dismissed_))
        MainThreadQueue::Of(Application::Current()).Post([done] { done(""); });
}

}  // namespace eng
