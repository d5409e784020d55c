// Every modal panel of the menu, opened over the main menu: what lies behind its window does
// not show through it, the rest of the screen is dimmed, nothing of the menu is drawn over it,
// and no tap reaches a button behind it.
#include <gtest/gtest.h>

#include "../menus/MenuFixture.h"

#include <string>
#include <vector>

#include "platform/backend/sdl/UiBatch.h"
#include "platform/core/Transform.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace {

using eng::GameObject;
using eng::LayoutNode;

std::string PathOf(const GameObject& go) {
    std::string p = go.name();
    for (const GameObject* a = go.parentObject(); a; a = a->parentObject()) p = a->name() + "/" + p;
    return p;
}

bool Within(const GameObject& go, const GameObject& root) {
    for (const GameObject* a = &go; a; a = a->parentObject())
        if (a == &root) return true;
    return false;
}

// What the node paints with: an image's colour alpha, 0 when it paints nothing.
float Opacity(const LayoutNode& n) {
    GameObject* go = n.object.Get();
    auto* image = go ? go->GetComponent<eng::Image>() : nullptr;
    if (!image || !image->enabled()) return 0;
    return image->color().a * n.alpha;
}

bool Drawn(const LayoutNode& n) {
    GameObject* go = n.object.Get();
    if (!go || n.alpha <= 0 || !n.rect.Overlaps(n.clip)) return false;
    auto* text = go->GetComponent<eng::Text>();
    return Opacity(n) > 0 || (text && text->enabled() && !text->text().empty());
}

// A picture that fills its whole rectangle (a plain fill or a rounded panel), as a backdrop
// or window does.
bool FillsRect(const LayoutNode& n) {
    auto* image = n.object.Get()->GetComponent<eng::Image>();
    const std::string& sprite = image->sprite();
    if (sprite.empty()) return true;
    eng::UiShape shape = eng::UiBatch::StyleOfSprite(sprite, n.rect.size()).shape;
    return shape == eng::UiShape::Panel || shape == eng::UiShape::Rect;
}

bool Contains(const eng::Rect& r, eng::Vec2 p) {
    return p.x > r.x && p.x < r.xMax() && p.y > r.y && p.y < r.yMax();
}

// How much of node i still shows at `p` through the pictures drawn after it.
float ShowsThrough(const std::vector<LayoutNode>& nodes, size_t i, eng::Vec2 p) {
    float through = 1;
    for (size_t j = i + 1; j < nodes.size(); ++j) {
        const LayoutNode& n = nodes[j];
        if (!Drawn(n) || Opacity(n) <= 0 || !FillsRect(n)) continue;
        if (Contains(n.rect, p) && Contains(n.clip, p)) through *= 1 - Opacity(n);
    }
    return through;
}

struct Modal {
    const char* panel;             // the backdrop's object name
    std::vector<const char*> via;  // the buttons a player presses to open it; none: shown
    const char* over = "";         // the root of what may be drawn over it
};

const Modal kModals[] = {
    {"DailyCalendar", {}},
    {"DailyPrizePanel", {}},
    {"SettingsPanel", {"SettingsButton"}},
    {"ExitDialog", {"QuitButton"}},
    {"PrivacyDialog", {}},
    {"GiftCongratsPanel", {}},
    {"SpinWheelPanel", {"SpinWheelButton"}},
    {"WheelCongratsPanel", {}},
    {"LotteryPanel", {"LotteryButton"}},
    {"LotteryCongratsPanel", {}},
    {"AchievementsPanel", {"AchievementsButton"}},
    {"AchievementCongratsPanel", {}},
    {"StorePanel", {"StoreButton"}},
    {"RateUsPanel", {"RateUsButton"}},
    // It asks for the store's review sheet, which the system draws over the game.
    {"ReviewPanel", {}, "InAppReview"},
    {"PromoPopup", {}},
    {"MoreAppsPanel", {}},
    {"ErrorOnModePanel", {}},
    {"NotCashPanel", {}},
    {"UnlockPanel", {}},
};

struct ModalPanels : MenuFixture {
    // Shows `panel` and the screens it sits on; returns what was switched on, to undo.
    std::vector<GameObject*> Show(GameObject& panel) {
        std::vector<GameObject*> shown;
        for (GameObject* a = &panel; a; a = a->parentObject())
            if (!a->activeSelf()) {
                a->SetActive(true);
                shown.push_back(a);
            }
        return shown;
    }

    // What is wrong with `panel` as laid out now, one line each.
    std::vector<std::string> Faults(GameObject& panel, const std::string& over) {
        std::vector<std::string> faults;
        std::vector<LayoutNode> nodes = eng::CanvasLayout::Build(app);
        size_t at = nodes.size();
        for (size_t i = 0; i < nodes.size(); ++i)
            if (nodes[i].object.Get() == &panel) at = i;
        if (at == nodes.size()) return {"not shown"};
        GameObject* window = &panel.transform().GetChild(0)->gameObject();
        eng::Rect windowRect{};
        for (const LayoutNode& n : nodes)
            if (n.object.Get() == window) windowRect = n.rect;
        std::vector<std::string> buttons;
        for (size_t i = 0; i < nodes.size(); ++i) {
            const LayoutNode& n = nodes[i];
            GameObject& go = *n.object.Get();
            if (!Drawn(n) || Within(go, panel)) continue;
            const std::string path = PathOf(go);
            if (i > at) {
                if (over.empty() || path.rfind(over + "/", 0) != 0)
                    faults.push_back(path + ": drawn over the panel");
                continue;
            }
            eng::Vec2 centre = n.rect.Intersect(n.clip).center();
            float through = ShowsThrough(nodes, i, centre);
            if (Contains(windowRect, centre) && through > 0.01f)
                faults.push_back(path + ": shows through the window (" + std::to_string(through) +
                                 ")");
            else if (through > 0.5f)
                faults.push_back(path + ": not dimmed (" + std::to_string(through) + ")");
            if (auto* s = go.GetComponent<eng::Selectable>(); s && s->IsInteractable())
                buttons.push_back(path);
        }
        // A tap on each button behind it is caught by the panel.
        for (const std::string& path : buttons) {
            std::string error;
            if (eng::ClickWidget(app, path, &error))
                faults.push_back(path + ": takes a tap through the panel");
            else if (error.find("covered by") == std::string::npos)
                faults.push_back(path + ": " + error);
        }
        return faults;
    }
};

TEST_F(ModalPanels, EachCoversTheMenuAndCatchesEveryTapMeantForIt) {
    OpenMenu();
    ASSERT_TRUE(Visible("PlayButton"));
    ASSERT_TRUE(Visible("SpinWheelButton"));
    for (const Modal& m : kModals) {
        SCOPED_TRACE(m.panel);
        for (const char* button : m.via) Click(button);
        GameObject* panel = FindAny(m.panel);
        ASSERT_NE(panel, nullptr);
        std::vector<GameObject*> shown = Show(*panel);
        EXPECT_TRUE(m.via.empty() || shown.empty()) << "the buttons did not open it";
        Steps(1);
        for (const std::string& f : Faults(*panel, m.over)) ADD_FAILURE() << f;
        if (Visible("InAppReviewCloseButton")) Click("InAppReviewCloseButton");
        for (GameObject* go : shown) go->SetActive(false);
        panel->SetActive(false);
        Steps(1);
        EXPECT_TRUE(Visible("PlayButton")) << "the menu did not come back";
    }
}

}  // namespace
