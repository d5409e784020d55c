/*
 * Builds the advert overlay's widgets and runs the countdown of the full-screen panel. Create
 * makes the widgets and leaves panel and strips hidden; Open starts a countdown, Update refreshes
 * its text and tells AdSimulator once when it ends, and Close hides the panel. The close button
 * doesn't touch this component: it asks the simulator to close, and the simulator calls Close
 * back. The banner and MREC strips are independent of the countdown.
 */
#include "platform/sdk/AdScreen.h"

#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "platform/sdk/AdSimulator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/OverlayCanvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace eng {

namespace {

constexpr int kAboveEverything = 1000;

// Builds one hidden strip and hands its text widget back through `label`; the text covers the
// whole strip through its {0, 0} to {1, 1} anchors.
GameObject* Strip(Transform& root, const char* name, Vec2 anchor, Vec2 pos, Vec2 size,
                  Ref<Text>& label) {
    GameObject* go = RectChild(root, name, anchor, anchor, pos, size);
    go->AddComponent<Image>("")->SetColor({0.93f, 0.93f, 0.96f, 1});
    label = TextChild(go->transform(), "AdStripText", {0, 0}, {1, 1}, {0, 0}, {0, 0}, 30,
                      {0.2f, 0.2f, 0.3f, 1});
    go->SetActive(false);
    return go;
}

}  // namespace

AdScreen* AdScreen::Create() {
    GameObject* root = CreateOverlayCanvas("AdScreen", kAboveEverything);
    if (!root) return nullptr;
    auto* self = root->AddComponent<AdScreen>();
    Transform& t = root->transform();

    GameObject* p = RectChild(t, "AdPanel", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    p->AddComponent<Image>("")->SetColor({0.08f, 0.09f, 0.16f, 1});  // blocks clicks below
    Transform& pt = p->transform();
    RectChild(pt, "AdArt", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {900, 420})
        ->AddComponent<Image>("panel")
        ->SetColor({0.22f, 0.45f, 0.85f, 1});
    self->networkText = TextChild(pt, "AdNetworkText", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60},
                                  {880, 120}, 64, {1, 1, 1, 1});
    self->countdownText = TextChild(pt, "AdCountdownText", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -80},
                                    {880, 80}, 44, {1, 0.9f, 0.5f, 1});
    TextChild(pt, "AdSimulatedText", {0.5f, 0}, {0.5f, 0}, {0, 60}, {1200, 50}, 28,
              {0.7f, 0.7f, 0.8f, 1}, "Test advert from the local simulator");
    GameObject* close = RectChild(pt, "AdCloseButton", {1, 1}, {1, 1}, {-90, -90}, {120, 120});
    close->AddComponent<Image>("button")->SetColor({0.95f, 0.95f, 0.95f, 1});
    auto* button = close->AddComponent<Button>();
    button->onClick.AddListener([] { AdSimulator::Of(Application::Current()).CloseAdvert(); });
    TextChild(close->transform(), "AdCloseButtonText", {0, 0}, {1, 1}, {0, 0}, {0, 0}, 60,
              {0.1f, 0.1f, 0.1f, 1}, "X");
    self->closeButton = button;
    self->panel = p;
    p->SetActive(false);

    self->bannerStrip = Strip(t, "AdBannerStrip", {0.5f, 1}, {0, -50}, {728, 90}, self->bannerText);
    self->mrecStrip = Strip(t, "AdMRecStrip", {0, 0}, {230, 180}, {420, 330}, self->mrecText);
    return self;
}

void AdScreen::Open(const std::string& title, double seconds, bool closableEarly, bool rewarded) {
    open_ = true;
    ended_ = false;
    rewarded_ = rewarded;
    // Real time is used because the simulator sets the game's time scale to 0 while the advert
    // shows, which would hold a scaled clock still.
    endsAt_ = App().time().realtimeSinceStartup + seconds;
    if (Text* t = networkText.Get()) t->SetText(title);
    if (Button* b = closeButton.Get()) b->SetInteractable(closableEarly);
    if (GameObject* p = panel.Get()) p->SetActive(true);
    // Fills in the countdown text at once rather than at the next update; open_ and endsAt_ must
    // be set by now, since Update depends on both.
    Update();
}

void AdScreen::Close() {
    open_ = false;
    if (GameObject* p = panel.Get()) p->SetActive(false);
}

// Reads 0 after Close as well, so whether the advert was watched to the end has to be asked before
// closing it.
double AdScreen::Remaining() const {
    return open_ ? std::max(0.0, endsAt_ - App().time().realtimeSinceStartup) : 0.0;
}

void AdScreen::SetStrip(bool mrec, const std::string& network, bool visible) {
    Ref<GameObject>& strip = mrec ? mrecStrip : bannerStrip;
    if (Text* t = (mrec ? mrecText : bannerText).Get())
        t->SetText(network + (mrec ? "\nMREC advert" : " - banner advert"));
    if (GameObject* s = strip.Get()) s->SetActive(visible);
}

void AdScreen::Update() {
    if (!open_) return;
    double left = Remaining();
    // Rounded up, so 4.2 s left reads 5 and the text drops the number only when nothing is left.
    int whole = static_cast<int>(std::ceil(left));
    if (Text* t = countdownText.Get())
        t->SetText(left > 0 ? (rewarded_ ? "Rewarded video - reward in " : "Advert - close in ") +
                                  std::to_string(whole)
                            : (rewarded_ ? "Reward earned - close the video" : "Advert - close"));
    // ended_ lets the end be handled once per Open; it is set before the simulator is told, as
    // that call may close this panel.
    if (left > 0 || ended_) return;
    ended_ = true;
    if (Button* b = closeButton.Get()) b->SetInteractable(true);
    AdSimulator::Of(App()).OnCountdownEnded();
}

}  // namespace eng
