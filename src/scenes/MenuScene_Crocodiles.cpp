// The crocodile-selection canvas: name, price, stat bars, the snapping list and the unlocks.
#include <string>

#include "menus/CharacterSelectionManager.h"
#include "menus/CrocodileCatalog.h"
#include "menus/WatchVideosToUnlockCharacter.h"
#include "menus/filled.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/packages/SnapScrollList.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/MenuSceneParts.h"
#include "scenes/UiBuild.h"

using eng::GameObject;
using eng::Transform;

namespace menuscene {
namespace {

// Side of one square tile in the crocodile row. The row's width and the centre of each tile are
// both worked out from this and kItemGap, so changing either keeps the row consistent.
constexpr float kItem = 160;
constexpr float kItemGap = 24;

// Local to this translation unit through the unnamed namespace, so helpers of the same name in the
// sister menu sources do not clash at link time.
void MarkBack(eng::Button* b) {
    b->gameObject().AddComponent<eng::BackAction>();
}

// Builds one row per entry of Specification::StatNames() and pushes its bar onto sp_bar in that
// same order, so a position in sp_bar is the position of the stat in StatNames().
void StatBars(Transform& c, CharacterSelectionManager& s) {
    GameObject* box = ui::Panel(c, "StatsPanel", {ui::kTopLeft, {330, -420}, {560, 400}}, kDim);
    int i = 0;
    for (const char* stat : Specification::StatNames()) {
        // Rows step down 86 units from 130: the first sits at 130, the second at 44, the third at
        // -42. The increment is tucked into this expression, so y must be computed exactly once
        // per pass.
        float y = 130.0f - 86.0f * static_cast<float>(i++);
        std::string name = std::string("Stat") + stat;
        ui::Label(box->transform(), name + "Label", stat, {ui::kCenter, {-170, y}, {180, 60}}, 34);
        GameObject* bar = ui::Panel(box->transform(), name + "Bar",
                                    {ui::kCenter, {50, y}, {260, 34}}, {0, 0, 0, 0.6f}, "bar");
        eng::Image* fill = ui::Picture(bar->transform(), name + "Fill", "bar",
                                       {ui::kStretch, {0, 0}, {0, 0}}, kLeaf);
        // The fill amount acts on an image of the Filled type, here growing horizontally. Starting
        // at 0 matches the "0%" label until real values are written.
        fill->SetType(eng::Image::Type::Filled);
        fill->SetFillMethod(eng::Image::FillMethod::Horizontal);
        fill->SetFillAmount(0);
        // The component sits on the bar, whose child is the fill picture. Only the percent label
        // is handed over explicitly.
        auto* f = bar->AddComponent<filled>();
        f->TexttoShowPer = ui::Label(box->transform(), name + "Percent", "0%",
                                     {ui::kCenter, {230, y}, {110, 60}}, 32, kGold);
        s.sp_bar.push_back(f);
    }
}

// Builds the scrolling row from the catalog and fills four parallel lists in the selection
// manager. The catalog index i ties everything together: tile, price, name, stats and the number
// given to ShowDog.
void CrocodileList(Transform& c, CharacterSelectionManager& s, const CrocodileCatalog& catalog) {
    // One leading gap plus a tile and a gap per crocodile. Three crocodiles give 24 + 184 * 3 =
    // 576.
    float width = kItemGap + (kItem + kItemGap) * static_cast<float>(catalog.count());
    Transform& content =
        ui::ScrollRow(c, "CrocList", {ui::kBottom, {0, 120}, {1500, kItem + 40}}, width);
    for (int i = 0; i < catalog.count(); ++i) {
        const CrocodileEntry& e = catalog.crocodiles[static_cast<size_t>(i)];
        std::string name = "CrocButton" + std::to_string(i);
        // Centre of tile i, measured from the left edge of the content. Tile 0 lands at 24 + 80 =
        // 104 and tile 1 at 288; with three tiles the last ends at 552, leaving the closing gap of
        // 24 before 576.
        float x = kItemGap + (kItem + kItemGap) * static_cast<float>(i) + kItem * 0.5f;
        GameObject* item =
            ui::Panel(content, name, {{{0, 0.5f}, {0, 0.5f}}, {x, 0}, {kItem, kItem}},
                      {0.16f, 0.34f, 0.2f, 1}, "button");
        auto* button = item->AddComponent<eng::Button>();
        // The index is captured by value because the loop variable is gone when the tap comes. The
        // manager is captured by reference and so has to outlive the buttons.
        button->onClick.AddListener([&s, i] { s.ShowDog(i); });
        // Child 0 the highlight, child 1 the lock icon.
        ui::Picture(item->transform(), name + "Highlight", "focus frame",
                    {ui::kStretch, {0, 0}, {14, 14}}, kGold)
            ->gameObject()
            .SetActive(false);
        // Must stay the second child made. Putting a label or another picture before it would
        // shift the child numbers noted above.
        eng::Image* lock = ui::Picture(item->transform(), name + "Lock", "lock",
                                       {ui::kTopRight, {-28, -28}, {48, 48}});
        // This starting state follows from the index alone; no saved unlock is read here.
        lock->gameObject().SetActive(i > 0);  // crocodile 0 is always playable
        ui::Label(item->transform(), name + "Number", std::to_string(i + 1),
                  {ui::kCenter, {0, 14}, {kItem, 70}}, 56);
        ui::Label(item->transform(), name + "Name", e.name, {ui::kBottom, {0, 24}, {kItem, 40}},
                  22);
        // Tiles whose crocodile needs no videos get no such component, so a lookup on a tile has
        // to allow for it being absent.
        if (e.videosToUnlock > 0)
            item->AddComponent<WatchVideosToUnlockCharacter>()->countToUnlock = e.videosToUnlock;
        // These four pushes belong together, once per catalog entry. Skipping one for some
        // crocodile would shift every later entry of that list against the others.
        s.Crocodilebutton.push_back(item);
        s.Prices.push_back(e.price);
        s.Names.push_back(e.name);
        s.SpecificationValue.push_back(e.stats);
    }
    // The snapping component goes on the parent of the content, not on the content itself. If the
    // content has no parent, scrollSnap is left as it was.
    GameObject* view = content.parent() ? &content.parent()->gameObject() : nullptr;
    if (view) s.scrollSnap = view->AddComponent<eng::SnapScrollList>();
}

// Creates the price panel and four action buttons and stores their objects in the selection
// manager. PLAY and BUY share one slot, and the two video buttons share the slot below; which of
// each pair shows is not decided here.
void Actions(Transform& c, CharacterSelectionManager& s) {
    GameObject* price = ui::Panel(c, "CrocPricePanel",
                                  {ui::kRight, {kCrocActionX, 150}, {kCrocActionWidth, 100}}, kDim);
    ui::Picture(price->transform(), "CrocPriceIcon", "coin", {ui::kCenter, {-130, 0}, {70, 70}});
    s.PriceText = ui::Label(price->transform(), "CrocPriceText", "0",
                            {ui::kCenter, {40, 0}, {280, 90}}, 50, kGold);
    // Places an action button in the column by its height alone. With slots at 0 and -150 and a
    // button height of 120, 30 units stay free between the two.
    auto place = [](float y) {
        return ui::Place{ui::kRight, {kCrocActionX, y}, {kCrocActionWidth, 120}};
    };
    s.Play = &ui::IconButton(c, "CrocPlayButton", "play", "PLAY", place(0), [&s] {
                  s.Ps_PlayEvent();
              })->gameObject();
    s.unlockPlayerButton = &ui::IconButton(c, "UnlockButton", "coin", "BUY", place(0), [&s] {
                                s.UnlockSelectedDog();
                            })->gameObject();
    s.tryButton = &ui::IconButton(c, "TryButton", "video", "TRY ONCE", place(-150), [&s] {
                       s.WatchVideoToTry();
                   })->gameObject();
    // The caption is left empty because the wording goes into the separate label stored in
    // videoCountText, inset so that it clears the icon.
    eng::Button* videos = ui::IconButton(c, "WatchVideosButton", "video", "", place(-150),
                                         [&s] { s.WatchCountVideoToUnlock(); });
    s.videoCountText = ui::Label(videos->transform(), "VideoCountText", "",
                                 {ui::kStretch, {50, 0}, {-120, 0}}, 30, {0.15f, 0.1f, 0.02f, 1});
    s.watchVideosCountBtn = &videos->gameObject();
}

// Builds a hidden dialog with one wrapped line of text and returns its root, which callers keep to
// show or hide it. The text object is named after the dialog plus "Text", and CrocodileMessages
// finds it again by that name.
GameObject& Message(Transform& c, const char* name, const char* okName, std::function<void()> ok,
                    bool blocking = true) {
    Modal m = ModalPanel(c, name, {1000, 460});
    eng::Text* t =
        ui::Label(m.window, std::string(name) + "Text", "", {ui::kCenter, {0, 60}, {900, 200}}, 44);
    t->SetHorizontalOverflow(eng::HorizontalWrapMode::Wrap);
    // A null okName means no button at all, and the callback is then dropped. Such a message needs
    // another way to close.
    if (okName)
        MarkBack(ui::IconButton(m.window, okName, "check", "OK", {ui::kBottom, {0, 90}, {340, 110}},
                                std::move(ok)));
    if (!blocking) {
        // A message that goes by itself lets taps through to the screen below.
        m.root.GetComponent<eng::Image>()->SetRaycastTarget(false);
        // Turning off the root alone would not be enough: the window is an image of its own and
        // would still catch taps over its 1000 by 460 area.
        m.window.gameObject().GetComponent<eng::Image>()->SetRaycastTarget(false);
    }
    return m.root;
}

}  // namespace

// Creates the whole selection screen and stores the widgets that change later in b.selection. The
// canvas comes back hidden, and it has to exist before CrocodileMessages can hang its dialogs
// under it.
GameObject& CrocodileCanvas(Build& b) {
    CharacterSelectionManager& s = b.selection;
    const CrocodileCatalog& catalog = CrocodileCatalog::Current();
    GameObject* canvas = b.scene.CreateObject("CrocodileCanvas");
    ui::Canvas(*canvas, 2);
    Transform& c = canvas->transform();
    ui::Panel(c, "CrocNamePanel", {ui::kTop, {0, -80}, {700, 120}}, kDim);
    s.NameText = ui::Label(c, "CrocNameText", "", {ui::kTop, {0, -80}, {1000, 110}}, 80, kLeaf);
    GameObject* coins =
        ui::Panel(c, "CrocCoinPanel", {ui::kTopRight, {-210, -70}, {340, 90}}, kDim);
    ui::Picture(coins->transform(), "CrocCoinIcon", "coin", {ui::kCenter, {-120, 0}, {64, 64}});
    s.coinText = ui::Label(coins->transform(), "CrocCoinText", "0",
                           {ui::kCenter, {30, 0}, {240, 80}}, 46, kGold);
    // Both members point to the same label, so text written through either one appears in the same
    // place and the later write wins.
    s.ls_cointext = s.coinText;
    // The back action goes on this arrow and not on the home button next to it, so the back key
    // returns to the levels rather than to the main menu.
    MarkBack(ui::IconButton(c, "CrocBackButton", "arrow left", "",
                            {ui::kTopLeft, {80, -70}, {110, 110}},
                            [&s] { s.BackToLevelsCanvas(); }));
    ui::IconButton(c, "CrocHomeButton", "star", "", {ui::kTopLeft, {210, -70}, {110, 110}},
                   [&s] { s.BackToMainCanvas(); });
    // A large lock over the middle of the screen, separate from the small lock on each tile of the
    // row.
    s.lockSprite =
        &ui::Picture(c, "CrocLock", "lock", {ui::kCenter, {0, 120}, {200, 200}}, {1, 1, 1, 0.9f})
             ->gameObject();
    // OnBackPressed here steps to the previous crocodile; leaving the screen is the job of the
    // marked back button above.
    ui::IconButton(c, "PrevCrocButton", "arrow left", "", {ui::kCenter, {-310, 60}, {120, 120}},
                   [&s] { s.OnBackPressed(); });
    ui::IconButton(c, "NextCrocButton", "arrow", "", {ui::kCenter, {310, 60}, {120, 120}},
                   [&s] { s.OnNextPressed(); });
    StatBars(c, s);
    Actions(c, s);
    CrocodileList(c, s, catalog);
    canvas->SetActive(false);
    return *canvas;
}

// Adds the three dialogs under the finished crocodile canvas and stores their roots in the
// selection manager. Each starts hidden, as ModalPanel leaves it.
void CrocodileMessages(Build& b, GameObject& crocodileCanvas) {
    CharacterSelectionManager& s = b.selection;
    Transform& c = crocodileCanvas.transform();
    s.notCash = &Message(c, "NotCashPanel", "NotCashOkButton", [&s] { s.OffNoCash(); });
    // Child 0 of the dialog is its window, the one child ModalPanel gives the root, and the text's
    // name comes from Message. Renaming the panel above without changing this string would break
    // the lookup, and nothing in the chain checks for a missing object.
    s.notCashText = s.notCash->transform()
                        .GetChild(0)
                        ->Find("NotCashPanelText")
                        ->gameObject()
                        .GetComponent<eng::Text>();
    // No OK button and no blocking: the player can go on tapping the screen while this message is
    // up. The empty callback is never stored, since there is no button to give it to.
    s.successPannel = &Message(c, "SuccessPanel", nullptr, {}, false);
    // Blocking but without an OK button, so the PLAY button added below is the way out of it.
    GameObject& unlock = Message(c, "UnlockPanel", nullptr, {});
    // The wording is fixed, so it is set once here and no pointer to the text is kept, unlike the
    // text of the cash message.
    unlock.transform()
        .GetChild(0)
        ->Find("UnlockPanelText")
        ->gameObject()
        .GetComponent<eng::Text>()
        ->SetText("Your crocodile is ready for one game!");
    ui::IconButton(*unlock.transform().GetChild(0), "UnlockPlayButton", "play", "PLAY",
                   {ui::kBottom, {0, 90}, {340, 110}}, [&s] { s.OffUnlockPanel(); });
    s.UnlockPanel = &unlock;
}

}  // namespace menuscene
