// The layout kept across frames: laid out again after every kind of change that moves, hides,
// shows, fades or re-targets a widget, and only then.
#include <functional>
#include <memory>
#include <vector>

#include "UiTestSupport.h"
#include "platform/core/Template.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"

using namespace uitest;

namespace {

// A canvas with a faded panel holding a button and a hidden label, beside a second canvas.
struct Tree {
    Application app;
    Scene* scene = nullptr;
    GameObject *canvas = nullptr, *overlay = nullptr, *panel = nullptr, *button = nullptr,
               *hidden = nullptr;

    Tree() {
        app.scenes().Register({"Test", [](Scene&) {}});
        app.scenes().LoadSceneNow(0);
        scene = app.scenes().activeScene();
        canvas = MakeCanvas("Canvas", 0);
        // Order 1 draws it above the first canvas. The sorting order case sets -1, which swaps the
        // two.
        overlay = MakeCanvas("Overlay", 1);
        panel = Widget(canvas, "Panel", At(100, 100, 600, 400));
        panel->AddComponent<Image>();
        // Starts at half so that setting the alpha to 1 is a real change.
        panel->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
        button = Widget(panel, "Button", At(10, 10, 200, 80));
        button->AddComponent<Image>();
        button->AddComponent<Button>();
        button->AddComponent<CanvasGroup>();  // no effect until a case changes it
        hidden = Widget(panel, "Label", At(300, 10, 200, 80));
        hidden->AddComponent<Text>();
        // Hidden from the start, to give the "object shown" case something to reveal.
        hidden->SetActive(false);
        Widget(overlay, "Badge", At(0, 0, 50, 50))->AddComponent<Image>();
    }
    GameObject* MakeCanvas(const std::string& name, int order) {
        GameObject* go = scene->CreateObject(name);
        go->AddComponent<Canvas>()->SetSortingOrder(order);
        go->AddComponent<CanvasScaler>();
        return go;
    }
    GameObject* Widget(GameObject* parent, const std::string& name, const RectSpec& placement) {
        GameObject* go = scene->CreateObject(name, &parent->transform());
        go->AddComponent<RectTransform>(placement);
        return go;
    }
    RectTransform& Rect(GameObject* go) { return *go->GetComponent<RectTransform>(); }
    // Callers compare the returned pointers to tell a kept layout from a new one. While a test
    // holds the old pointer its vector stays alive, so a rebuilt layout cannot turn up at the same
    // address and pass for the kept one.
    std::shared_ptr<const std::vector<LayoutNode>> Current() { return CanvasLayout::Current(app); }
};

TEST(KeptLayout, EveryChangeThatPlacesWidgetsLaysOutAgain) {
    // Each change gets a freshly built tree and must alter the layout's contents, not just cause
    // another pass. A new setter that layout depends on needs a row here.
    struct Case {
        const char* name;
        std::function<void(Tree&)> change;
    } cases[] = {
        {"object hidden", [](Tree& t) { t.button->SetActive(false); }},
        {"object shown", [](Tree& t) { t.hidden->SetActive(true); }},
        {"parent hidden", [](Tree& t) { t.panel->SetActive(false); }},
        {"canvas switched off",
         [](Tree& t) { t.canvas->GetComponent<Canvas>()->SetEnabled(false); }},
        {"graphic switched off",
         [](Tree& t) { t.button->GetComponent<Image>()->SetEnabled(false); }},
        {"raycast target off",
         [](Tree& t) { t.button->GetComponent<Image>()->SetRaycastTarget(false); }},
        {"anchored position",
         [](Tree& t) {
             t.Rect(t.button).SetAnchoredPosition({40, 40});
         }},
        {"size",
         [](Tree& t) {
             t.Rect(t.button).SetSizeDelta({250, 80});
         }},
        {"anchor min",
         [](Tree& t) {
             // At puts both anchors at (0, 0), so moving either one alone changes the area the
             // button is placed against.
             t.Rect(t.button).SetAnchorMin({0.5f, 0});
         }},
        {"anchor max",
         [](Tree& t) {
             t.Rect(t.button).SetAnchorMax({1, 1});
         }},
        {"offset min",
         [](Tree& t) {
             // The button's lower corner goes from (10, 10) to (0, 0) while the upper one stays at
             // (210, 90), so its size changes too, to 210 x 90.
             t.Rect(t.button).SetOffsetMin({0, 0});
         }},
        {"whole placement", [](Tree& t) { t.Rect(t.panel).SetSpec(RectSpec::Stretch()); }},
        {"parent scaled",
         [](Tree& t) {
             // The change is made on the parent's transform, not on a RectTransform setter, and
             // has to reach the button inside as well.
             t.panel->transform().SetLocalScale({2, 2, 1});
         }},
        {"moved to another parent",
         [](Tree& t) { t.button->transform().SetParent(&t.overlay->transform()); }},
        {"group alpha", [](Tree& t) { t.panel->GetComponent<CanvasGroup>()->SetAlpha(1); }},
        {"group interactable",
         [](Tree& t) { t.panel->GetComponent<CanvasGroup>()->SetInteractable(false); }},
        {"group lets the pointer through",
         [](Tree& t) { t.panel->GetComponent<CanvasGroup>()->SetBlocksRaycasts(false); }},
        {"group ignores its parents",
         [](Tree& t) { t.button->GetComponent<CanvasGroup>()->SetIgnoreParentGroups(true); }},
        {"graphic added", [](Tree& t) { t.canvas->AddComponent<Image>(); }},
        {"mask added",
         [](Tree& t) {
             // From x = 10 the button now ends at 910, past the panel's width of 600, so the mask
             // has something to cut.
             t.Rect(t.button).SetSizeDelta({900, 80});  // sticks out of the panel
             // Lays out the new size first. Without this call the size change alone would cause
             // the later layout, and the case would pass even if adding a mask went unnoticed.
             t.Current();
             t.panel->AddComponent<RectMask2D>();
         }},
        {"new widget", [](Tree& t) { t.Widget(t.panel, "New", At(0, 0, 10, 10)); }},
        {"widget destroyed",
         [](Tree& t) {
             Destroy(t.button);
             // The frame has to run for the destroyed button to be gone when the layout is next
             // asked for.
             t.app.Step();
         }},
        {"sorting order", [](Tree& t) { t.overlay->GetComponent<Canvas>()->SetSortingOrder(-1); }},
        {"scaler settings",
         [](Tree& t) {
             CanvasScaler::Settings s;
             s.scaleFactor = 2;
             t.canvas->GetComponent<CanvasScaler>()->SetSettings(s);
         }},
        {"screen size", [](Tree&) { Screen::SetResolution(1920, 1080); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, so one change cannot hide or cause the effect of the next.
        Tree t;
        const auto before = t.Current();
        t.app.Step();
        // Compares pointers, not contents: an equal but rebuilt layout would fail here.
        ASSERT_EQ(t.Current(), before) << "nothing changed: the layout is kept";
        c.change(t);
        const auto after = t.Current();
        // Build works from scratch, so a kept layout that missed part of the change differs from
        // it.
        EXPECT_EQ(*after, CanvasLayout::Build(t.app));
        // Compares contents, since a rebuilt layout with the same nodes would prove nothing about
        // the case.
        EXPECT_NE(*after, *before) << "the case must change the layout";
    }
}

// Setting what a widget already has, or changing what layout does not read (colours, text),
// keeps the layout: a HUD that rewrites its numbers every frame is not laid out every frame.
TEST(KeptLayout, SettingTheSameValuesOrTextKeepsTheLayout) {
    Tree t;
    const auto before = t.Current();
    RectTransform& r = t.Rect(t.button);
    // These three write back what they read, so the setters must compare values instead of marking
    // the layout as changed on each call.
    r.SetAnchoredPosition(r.anchoredPosition());
    r.SetSizeDelta(r.sizeDelta());
    r.SetSpec(r.placement());
    // The constructor already gave the panel this alpha.
    t.panel->GetComponent<CanvasGroup>()->SetAlpha(0.5f);
    t.button->GetComponent<Image>()->SetRaycastTarget(true);
    t.button->GetComponent<Image>()->SetColor(Color::Black());
    t.button->SetActive(true);
    t.button->transform().SetLocalScale({1, 1, 1});
    t.hidden->GetComponent<Text>()->SetText("changed");
    for (int i = 0; i < 3; ++i) t.app.Step();
    // The pointer is still the first one, so nothing above, nor the three frames, led to a new
    // layout.
    EXPECT_EQ(t.Current(), before);
}

}  // namespace
