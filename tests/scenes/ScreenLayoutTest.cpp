// Every visible widget of the menu's screens and the play scenes, laid out at a 16:9 and a
// wide phone screen with the real font: no text larger than its rectangle, no two texts over each
// other, nothing outside the screen, no sprite name without a drawing, nothing of the HUD under the
// banner advert.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "RunGame.h"
#include "platform/backend/sdl/FreeTypeFonts.h"
#include "platform/backend/sdl/UiBatch.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Screen.h"
#include "platform/sdk/AdScreen.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetQuery.h"
#include "profile/PrefsManager.h"
#include "scenes/GameBoot.h"
#include "session/UIManagerObject.h"
#include "support/Sanitizer.h"

namespace {

using namespace eng;

struct Ink {
    std::string path;
    std::string text;
    Rect box;          // the laid-out lines, screen pixels
    float lineHeight;  // the smallest of them
};

std::string PathOf(const GameObject& go) {
    std::string p = go.name();
    for (const Transform* t = go.transform().parent(); t; t = t->parent())
        p = t->gameObject().name() + "/" + p;
    return p;
}

bool Overlap(const Rect& a, const Rect& b, float margin) {
    return a.x + margin < b.xMax() && b.x + margin < a.xMax() && a.y + margin < b.yMax() &&
           b.y + margin < a.yMax();
}

// What is wrong with the screen as laid out now, one line each.
std::vector<std::string> Faults(Application& app, int width, int height) {
    std::vector<std::string> faults;
    std::vector<Ink> inks, buttons;
    const Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
    const GlyphMetrics& metrics = GlyphMetrics::Current();
    const std::vector<LayoutNode> nodes = CanvasLayout::Build(app);
    // The strip a banner advert takes, when one shows: nothing of the game's may sit under it.
    std::vector<Rect> banners;
    for (const LayoutNode& node : nodes)
        if (GameObject* go = node.object.Get(); go && go->name() == "AdBannerStrip")
            banners.push_back(node.rect);
    for (const LayoutNode& node : nodes) {
        GameObject* go = node.object.Get();
        if (!go || node.alpha <= 0 || node.clip.width <= 0 || node.clip.height <= 0) continue;
        auto* image = go->GetComponent<Image>();
        auto* text = go->GetComponent<Text>();
        const bool drawnImage = image && image->enabled() && image->color().a > 0;
        const bool drawnText = text && text->enabled() && !text->text().empty();
        if (!drawnImage && !drawnText) continue;
        const std::string path = PathOf(*go);
        const Rect& r = node.rect;
        // What a mask (a scroll view) cuts away is not drawn: the rest must be on the screen.
        if (!r.Overlaps(node.clip)) continue;
        const Rect onScreen = r.Intersect(node.clip);
        if (onScreen.x < -1 || onScreen.y < -1 || onScreen.xMax() > screen.width + 1 ||
            onScreen.yMax() > screen.height + 1)
            faults.push_back(path + ": leaves the screen");
        if (path.rfind("AdScreen/", 0) != 0 && r.width < screen.width)
            for (const Rect& b : banners)
                if (Overlap(r, b, 1)) faults.push_back(path + ": under the advert banner");
        if (drawnImage && !image->sprite().empty() && image->sprite().rfind("rt:", 0) != 0 &&
            !UiBatch::StyleOfSprite(image->sprite(), r.size()).known)
            faults.push_back(path + ": sprite '" + image->sprite() + "' has no drawing");
        // An opaque picture drawn later hides the texts and buttons under it (a dialog over
        // the menu).
        if (drawnImage && image->color().a * node.alpha > 0.9f) {
            // (A button's own icon is drawn over it, and hides nothing.)
            auto under = [&](const Ink& k) {
                const float cx = k.box.x + k.box.width / 2, cy = k.box.y + k.box.height / 2;
                return path.rfind(k.path + "/", 0) != 0 && cx > r.x && cx < r.xMax() && cy > r.y &&
                       cy < r.yMax();
            };
            std::erase_if(inks, under);
            std::erase_if(buttons, under);
        }
        // Two buttons over each other take each other's taps.
        if (auto* s = go->GetComponent<Selectable>(); s && drawnImage && s->IsInteractable()) {
            for (const Ink& other : buttons)
                if (path.rfind(other.path + "/", 0) != 0 && Overlap(r, other.box, 2))
                    faults.push_back(path + ": button over '" + other.path + "'");
            buttons.push_back({path, "", r, 0});
        }
        if (!drawnText) continue;
        const float scale = std::fabs(node.mapping.scale.y);
        TextStyle style;
        style.size = static_cast<float>(text->fontSize()) * scale;
        style.bold = text->fontStyle() == FontStyle::Bold;
        std::vector<TextRun> runs = ParseRichText(text->text(), style);
        TextBlock all = LayoutText(runs, r.width, metrics, text->lineSpacing());
        bool overflow = all.height > r.height + 1;
        // A word wider than the rectangle would be cut between its letters.
        std::istringstream words(JoinRuns(runs));
        for (std::string w; words >> w;)
            overflow = overflow || LayoutText({{w, style}}, 0, metrics).width > r.width + 1;
        if (overflow) faults.push_back(path + ": text '" + text->text() + "' overflows");
        const TextBlock& shown = text->Layout(r, scale);
        if (shown.lines.empty()) continue;
        Rect box{1e9f, 1e9f, 0, 0};
        float x1 = -1e9f, y1 = -1e9f, lineHeight = 1e9f;
        for (const TextLine& l : shown.lines) {
            lineHeight = std::min(lineHeight, l.height);
            box.x = std::min(box.x, l.origin.x);
            box.y = std::min(box.y, l.origin.y - l.height);
            x1 = std::max(x1, l.origin.x + l.width);
            y1 = std::max(y1, l.origin.y);
        }
        box.width = x1 - box.x;
        box.height = y1 - box.y;
        // A text over its own copy is a drop shadow. Lines are taller than their letters
        // (room for accents and descenders): a fifth of a line may touch the next text.
        for (const Ink& other : inks)
            if (other.text != text->text() &&
                Overlap(box, other.box,
                        std::max(2.0f, 0.2f * std::min(lineHeight, other.lineHeight))))
                faults.push_back(path + ": text over '" + other.path + "'");
        inks.push_back({path, text->text(), box, lineHeight});
    }
    return faults;
}

struct Shot {
    const char* what;
    const char* mode;  // empty: the menu scene
    std::function<void(Application&)> then;
};

// Shows the banner advert's strip as a loaded banner would (the simulator's own overlay).
void ShowBanner() {
    AdScreen* ads = nullptr;
    for (Scene* s : Application::Current().scenes().loadedScenes())
        for (const auto& go : s->objects())
            if (auto* a = go->GetComponent<AdScreen>(); a && !go->IsDestroyPending()) ads = a;
    if (!ads) ads = AdScreen::Create();
    ads->SetStrip(false, "Test Ads", true);
}

void Step(Application& app, double seconds) {
    double end = app.time().realtimeSinceStartup + seconds;
    while (app.time().realtimeSinceStartup < end) app.Step();
}

// From the main menu through the screens a returning player taps through to a level: each is
// checked as the main menu is.
void WalkTheMenu(Application& app, int width, int height) {
    PrefsManager::SetFirstTimeGame(1);  // past the first PLAY, which starts mission 1
    for (const char* dialog : {"AcceptPolicyButton", "DailyCloseButton"})
        if (FindVisibleWidget(app, dialog)) ClickWidget(app, dialog, nullptr);
    Step(app, 0.5);
    const std::pair<const char*, const char*> screens[] = {
        {"main menu, its dialogs answered", nullptr},
        {"modes", "PlayButton"},
        {"mission levels", "MissionModeButton"},
        {"crocodile selection", "MissionLevel1"},
        {"customisation", "CustomizeButton"}};
    for (auto [screen, button] : screens) {
        SCOPED_TRACE(screen);
        std::string error;
        if (button) {
            ASSERT_TRUE(ClickWidget(app, button, &error)) << error;
            Step(app, 1);
        }
        for (const std::string& f : Faults(app, width, height)) ADD_FAILURE() << f;
    }
}

TEST(ScreenLayout, EveryVisibleWidgetFitsAtBothScreenSizes) {
    std::shared_ptr<FreeTypeFonts> fonts = FreeTypeFonts::Open();
    if (!fonts) GTEST_SKIP() << "no DejaVu font here";
    // Play past the statement (`before` seconds, then `after` more, the loading overlay gone),
    // with the banner shown where the game shows one.
    auto play = [](double before, double after, bool banner) {
        return [=](Application& app) {
            Step(app, before);
            if (auto* ui = UIManagerObject::instance()) ui->SkipObjectivePanel();
            Step(app, after);
            if (banner) ShowBanner();
        };
    };
    const Shot shots[] = {
        {"main menu", "", [](Application& app) { Step(app, 1); }},
        {"mission play", "challange", play(4, 1, true)},
        {"mission statement", "challange", [](Application& app) { Step(app, 8); }},
        {"pause menu", "DestructionMode",
         [play](Application& app) {
             play(4, 2, false)(app);
             if (auto* ui = UIManagerObject::instance()) ui->ShowPauseMenu();
             Step(app, 0.5);
         }},
        {"free play", "free", play(2, 1, true)},
        {"destruction play", "DestructionMode", play(4, 2, true)},
    };
    // The second size lays out the same widgets again: the sanitizer build checks one.
    const std::pair<int, int> sizes[] = {{1280, 720}, {2400, 1080}};
    for (auto [w, h] : std::span(sizes, kSanitized ? 1 : 2)) {
        for (const Shot& shot : shots) {
            SCOPED_TRACE(std::string(shot.what) + " at " + std::to_string(w) + "x" +
                         std::to_string(h));
            GameSandbox box;
            Application app;
            GlyphMetrics::SetCurrent(FreeTypeFonts::MetricsOf(fonts));
            Screen::SetResolution(w, h);
            ASSERT_TRUE(BootGame(app, GameOptions{box.dir(), "MenuScene"}));
            if (*shot.mode) {
                PrefsManager::SetGameMode(shot.mode);
                PrefsManager::SetCurrentLevel(2);
                app.scenes().LoadSceneNow(app.scenes().BuildIndexOf("GamePlay"));
            }
            shot.then(app);
            for (const std::string& f : Faults(app, w, h)) ADD_FAILURE() << f;
            if (!*shot.mode) WalkTheMenu(app, w, h);
        }
    }
}

}  // namespace
