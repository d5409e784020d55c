#include "platform/sdk/AdScreen.h"

#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "platform/sdk/AdSimulator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace eng {

namespace {

constexpr int kAboveEverything = 1000;

GameObject* Widget(Transform& parent, const char* name, Vec2 aMin, Vec2 aMax, Vec2 pos, Vec2 size) {
    GameObject* go = parent.gameObject().scene().CreateObject(name, &parent);
    RectSpec r;
    r.anchorMin = aMin;
    r.anchorMax = aMax;
    r.anchoredPosition = pos;
    r.sizeDelta = size;
    go->AddComponent<RectTransform>(r);
    return go;
}

Text* Label(Transform& parent, const char* name, Vec2 aMin, Vec2 aMax, Vec2 pos, Vec2 size,
            int fontSize, Color color) {
    auto* t = Widget(parent, name, aMin, aMax, pos, size)->AddComponent<Text>("");
    t->SetFontSize(fontSize);
    t->SetColor(color);
    t->SetAlignment(TextAnchor::MiddleCenter);
    t->SetRaycastTarget(false);
    return t;
}

GameObject* Strip(AdScreen& s, Transform& root, const char* name, Vec2 anchor, Vec2 pos, Vec2 size,
                  Ref<Text>& label) {
    GameObject* go = Widget(root, name, anchor, anchor, pos, size);
    go->AddComponent<Image>("")->SetColor({0.93f, 0.93f, 0.96f, 1});
    label = Label(go->transform(), "AdStripText", {0, 0}, {1, 1}, {0, 0}, {0, 0}, 30,
                  {0.2f, 0.2f, 0.3f, 1});
    go->SetActive(false);
    (void)s;
    return go;
}

}  // namespace

AdScreen* AdScreen::Create() {
    Scene* scene = Application::Current().scenes().activeScene();
    if (!scene) return nullptr;
    GameObject* root = scene->CreateObject("AdScreen");
    DontDestroyOnLoad(*root);
    root->AddComponent<RectTransform>(RectSpec::Stretch());
    root->AddComponent<Canvas>()->SetSortingOrder(kAboveEverything);
    auto* scaler = root->AddComponent<CanvasScaler>();
    CanvasScaler::Settings cs;
    cs.mode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    cs.referenceResolution = {1920, 1080};
    cs.matchWidthOrHeight = 0.5f;
    scaler->SetSettings(cs);
    auto* self = root->AddComponent<AdScreen>();
    Transform& t = root->transform();

    GameObject* p = Widget(t, "AdPanel", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    p->AddComponent<Image>("")->SetColor({0.08f, 0.09f, 0.16f, 1});  // blocks clicks below
    Transform& pt = p->transform();
    Widget(pt, "AdArt", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {900, 420})
        ->AddComponent<Image>("panel")
        ->SetColor({0.22f, 0.45f, 0.85f, 1});
    self->networkText = Label(pt, "AdNetworkText", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {880, 120},
                              64, {1, 1, 1, 1});
    self->countdownText = Label(pt, "AdCountdownText", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -80},
                                {880, 80}, 44, {1, 0.9f, 0.5f, 1});
    Label(pt, "AdSimulatedText", {0.5f, 0}, {0.5f, 0}, {0, 60}, {1200, 50}, 28,
          {0.7f, 0.7f, 0.8f, 1})
        ->SetText("Test advert from the local simulator");
    GameObject* close = Widget(pt, "AdCloseButton", {1, 1}, {1, 1}, {-90, -90}, {120, 120});
    close->AddComponent<Image>("button")->SetColor({0.95f, 0.95f, 0.95f, 1});
    auto* button = close->AddComponent<Button>();
    button->onClick.AddListener([] { AdSimulator::Of(Application::Current()).CloseAdvert(); });
    Label(close->transform(), "AdCloseButtonText", {0, 0}, {1, 1}, {0, 0}, {0, 0}, 60,
          {0.1f, 0.1f, 0.1f, 1})
        ->SetText("X");
    self->closeButton = button;
    self->panel = p;
    p->SetActive(false);

    self->bannerStrip =
        Strip(*self, t, "AdBannerStrip", {0.5f, 1}, {0, -50}, {728, 90}, self->bannerText);
    self->mrecStrip =
        Strip(*self, t, "AdMRecStrip", {0, 0}, {230, 180}, {420, 330}, self->mrecText);
    return self;
}

void AdScreen::Open(const std::string& title, double seconds, bool closableEarly, bool rewarded) {
    open_ = true;
    ended_ = false;
    rewarded_ = rewarded;
    endsAt_ = App().time().realtimeSinceStartup + seconds;
    if (Text* t = networkText.Get()) t->SetText(title);
    if (Button* b = closeButton.Get()) b->SetInteractable(closableEarly);
    if (GameObject* p = panel.Get()) p->SetActive(true);
    Update();
}

void AdScreen::Close() {
    open_ = false;
    if (GameObject* p = panel.Get()) p->SetActive(false);
}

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
    int whole = static_cast<int>(std::ceil(left));
    if (Text* t = countdownText.Get())
        t->SetText(left > 0 ? (rewarded_ ? "Rewarded video - reward in " : "Advert - close in ") +
                                  std::to_string(whole)
                            : (rewarded_ ? "Reward earned - close the video" : "Advert - close"));
    if (left > 0 || ended_) return;
    ended_ = true;
    if (Button* b = closeButton.Get()) b->SetInteractable(true);
    AdSimulator::Of(App()).OnCountdownEnded();
}

}  // namespace eng
