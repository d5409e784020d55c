// The main menu's reward screens: the spin wheel, the lottery strip with its loot box, the
// achievements, the coin store and the star rating, with the row of buttons that opens them.
#include <iterator>
#include <memory>
#include <string>

#include "menus/Achivements.h"
#include "menus/CrocodileCatalog.h"
#include "menus/LootBoxEffect.h"
#include "menus/LootBoxSlot.h"
#include "menus/LotteryManager.h"
#include "menus/MainMenuManager.h"
#include "menus/RateUsHandler.h"
#include "menus/ReviewManger.h"
#include "menus/SpinWheelManager.h"
#include "menus/StoreOfferContent.h"
#include "menus/StoreScript.h"
#include "menus/WheelSectors.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/MenuSceneParts.h"
#include "scenes/UiBuild.h"
#include "session/MoneyCounterAuto.h"

using eng::GameObject;
using eng::Transform;

namespace menuscene {
namespace {

// WheelFace takes the colour at the prize's own index, so this table needs at least as many
// entries as SpinWheelManager::kPrizes has rows. The strip wraps round it with k % 6, and the item
// tiles of the prize panels use entry 3, the green one.
constexpr eng::Color kWheelColours[] = {{0.2f, 0.55f, 0.9f, 1},   {0.9f, 0.35f, 0.3f, 1},
                                        {0.6f, 0.35f, 0.85f, 1},  {0.25f, 0.7f, 0.35f, 1},
                                        {0.95f, 0.55f, 0.15f, 1}, {0.15f, 0.65f, 0.65f, 1}};

// A modal panel with a close button (Escape presses it).
Modal Window(Transform& parent, const std::string& name, eng::Vec2 size, const std::string& title,
             eng::Button** close = nullptr) {
    // The click handlers below outlive this local Modal. They may keep the address of s.root
    // because it refers to the scene's own object, not to a copy inside s.
    Modal s = ModalPanel(parent, name, size, title);
    // Closing just hides the root. The panel, its manager and its children stay in the scene, and
    // the entry button shows the same objects again with SetActive(true).
    eng::Button* x = ui::IconButton(s.window, name + "CloseButton", "cross", "",
                                    {ui::kTopRight, {-60, -60}, {90, 90}},
                                    [dim = &s.root] { dim->SetActive(false); });
    x->gameObject().AddComponent<eng::BackAction>();
    // The caller can ask for the close button, as the wheel and the lottery do to hand it to their
    // managers. The other screens leave the argument out.
    if (close) *close = x;
    return s;
}

eng::Scene& SceneOf(Transform& t) {
    return t.gameObject().scene();
}

std::string PictureOf(const prizes::Prize& p) {
    // Coins leave the switch and reach the return at the end, so there is a picture even for a
    // value outside the listed kinds. Glasses and neckband share one picture and are told apart by
    // their caption.
    switch (p.kind) {
        case prizes::Kind::Crocodile:
            return "star";
        case prizes::Kind::Glasses:
        case prizes::Kind::Neckband:
            return "gift";
        case prizes::Kind::Coins:
            break;
    }
    return "coin";
}

// What a tile says under its picture.
std::string CaptionOf(const prizes::Prize& p) {
    switch (p.kind) {
        case prizes::Kind::Crocodile:
            return "CROC";
        case prizes::Kind::Glasses:
            return "GLASSES";
        case prizes::Kind::Neckband:
            return "NECKBAND";
        case prizes::Kind::Coins:
            break;
    }
    return std::to_string(p.value);
}

// A prize tile: a coloured disc (or card) with the prize's picture and caption.
GameObject& PrizeTile(Transform& parent, const std::string& name, const prizes::Prize& p,
                      const ui::Place& place, eng::Color colour, const std::string& sprite) {
    GameObject* tile = ui::Panel(parent, name, place, colour, sprite);
    // The tile is a picture, not a control: with the raycast off it does not catch taps meant for
    // what lies under it.
    tile->GetComponent<eng::Image>()->SetRaycastTarget(false);
    // Picture, caption and font size all derive from the tile's height, so one function serves
    // both shapes. A 190 high wheel disc gets a picture of about 80 and font size 26 (26.6 cut to
    // an int); a 270 high strip card gets font size 37.
    float s = place.size.y;
    ui::Icon(tile->transform(), name + "Picture", PictureOf(p), s * 0.42f, {0, s * 0.12f});
    ui::Label(tile->transform(), name + "Caption", CaptionOf(p),
              {ui::kCenter, {0, -s * 0.24f}, {place.size.x, s * 0.25f}},
              static_cast<int>(s * 0.14f));
    return *tile;
}

// The prize panel: the coin amount or one of the three item pictures, with an OK button.
void PrizePanelOf(Transform& parent, const std::string& name, prizes::PrizePanel& panel,
                  const prizes::Prize& crocodile, const prizes::Prize& glasses,
                  const prizes::Prize& neckband) {
    Modal s = Window(parent, name, {900, 620}, "YOU WON!");
    panel.congratsPanel = &s.root;
    // The amount with its coin beside it: both go when an item is shown instead.
    eng::Text* amount = ui::Label(s.window, name + "RewardText", "0",
                                  {ui::kCenter, {40, 30}, {360, 140}}, 100, kGold);
    ui::Picture(amount->transform(), name + "CoinIcon", "coin", {ui::kLeft, {-60, 0}, {120, 120}});
    panel.rewardText = amount;
    // Builds one hidden item tile. The three tiles lie at the same place, over the coin amount, so
    // one of these four should be visible at a time. The prize's name is a child of its tile and
    // so appears and goes with it.
    auto item = [&](const std::string& what, const prizes::Prize& p) {
        GameObject& tile = PrizeTile(s.window, name + what, p, {ui::kCenter, {0, 70}, {300, 250}},
                                     kWheelColours[3], "panel");
        ui::Label(tile.transform(), name + what + "Name", prizes::Describe(p),
                  {ui::kBottom, {0, -40}, {700, 60}}, 44, kGold);
        tile.SetActive(false);
        return &tile;
    };
    panel.player = item("Crocodile", crocodile);
    panel.glasses = item("Glasses", glasses);
    panel.neckBand = item("Neckband", neckband);
    ui::IconButton(s.window, name + "Ok", "check", "OK", {ui::kBottom, {0, 90}, {320, 110}},
                   [&root = s.root] { root.SetActive(false); });
}

// Gives the first prize of that kind, or the first row's prize when the table has none, so the
// table must not be empty. Further rows of the same kind are not looked at. The result refers into
// the table, which has to outlive it.
template <class Table>
const prizes::Prize& PrizeOfKind(const Table& table, prizes::Kind kind) {
    for (const prizes::Row& r : table)
        if (r.prize.kind == kind) return r.prize;
    return table[0].prize;
}

// Works for any manager with a kPrizes table and a prizePanel member. The item tiles are filled
// from the manager's own table, so the wheel and the lottery can offer different items through the
// same panel code.
template <class Manager>
void PrizePanelFor(Transform& parent, const std::string& name, Manager& m) {
    PrizePanelOf(parent, name, m.prizePanel, PrizeOfKind(Manager::kPrizes, prizes::Kind::Crocodile),
                 PrizeOfKind(Manager::kPrizes, prizes::Kind::Glasses),
                 PrizeOfKind(Manager::kPrizes, prizes::Kind::Neckband));
}

// A pulse of the sector's tile: what the wheel plays on the prize it stopped on.
eng::AnimationClipPtr HighlightClip() {
    auto clip = std::make_shared<eng::AnimationClip>("Highlight", 1.2f, false);
    // Two swells to 1.3, at 0.3 and 0.9 seconds. The last key is back at 1, so the tile is left at
    // its normal size when the clip ends.
    eng::AnimationCurve pulse({{0, 1}, {0.3f, 1.3f}, {0.6f, 1}, {0.9f, 1.3f}, {1.2f, 1}});
    clip->SetCurve("", eng::AnimatedProperty::ScaleX, pulse);
    clip->SetCurve("", eng::AnimatedProperty::ScaleY, pulse);
    return clip;
}

// ---- spin wheel -----------------------------------------------------------------------------

void WheelFace(Transform& w, SpinWheelManager& m) {
    constexpr float kRadius = 265;
    // The gold rim is 760 across and the dark face on it 720, which leaves a gold ring 20 wide.
    // The later parts are children of the rim, so they move with it as one piece.
    GameObject* rim =
        ui::Panel(w, "WheelDisc", {ui::kCenter, {-270, -40}, {760, 760}}, kGold, "circle");
    Transform& disc = rim->transform();
    ui::Panel(disc, "WheelFace", {ui::kCenter, {0, 0}, {720, 720}}, {0.1f, 0.22f, 0.14f, 1},
              "circle");
    // An empty object that stands for the wheel's rotation. The tiles are not its children and
    // would not turn with it by themselves: WheelSectors gets this object, the radius and the
    // tiles' angles to place them.
    GameObject* circle = SceneOf(disc).CreateObject("WheelCircle", &disc);
    circle->AddComponent<eng::RectTransform>(eng::RectSpec::Stretch());
    m.Circle = circle;
    auto* sectors = rim->AddComponent<WheelSectors>();
    sectors->wheel = circle;
    sectors->radius = kRadius;
    // One clip serves all the sectors; each tile has its own Animation component to play it.
    eng::AnimationClipPtr highlight = HighlightClip();
    for (size_t i = 0; i < SpinWheelManager::kPrizes.size(); ++i) {
        // 1800 is five whole turns, so the remainder by 360 drops it and keeps the sector's own
        // angle: a key of 1860 gives 60.
        const prizes::Row& row = SpinWheelManager::kPrizes[i];
        // A sector at offset x on the wheel comes under the pointer when the wheel stops at
        // -(1800 + x): its own angle on the wheel is x.
        float angle = static_cast<float>(row.key % 360);
        // The pegs mark the borders between sectors. With six sectors of 60 degrees the border is
        // 30 past the middle, so the sector at 60 has its peg at 90. A different number of prizes
        // needs a different offset as well as more colours.
        GameObject* peg = ui::Panel(disc, "WheelPeg" + std::to_string(i),
                                    {ui::kCenter, {0, 0}, {34, 34}}, kGold, "circle");
        sectors->tiles.push_back({peg, angle + 30});
        // Pegs and tiles are all created at the disc's centre; their real positions come from the
        // angles stored in sectors->tiles.
        GameObject& tile = PrizeTile(disc, "WheelSector" + std::to_string(i), row.prize,
                                     {ui::kCenter, {0, 0}, {190, 190}}, kWheelColours[i], "circle");
        sectors->tiles.push_back({&tile, angle});
        auto* anim = tile.AddComponent<eng::Animation>();
        // Without this the tile could pulse as soon as the panel is shown, rather than when its
        // prize is won.
        anim->playAutomatically = false;
        anim->AddClip(highlight);
        // Pushed in table order, so rewardImages[i] belongs to kPrizes[i]. Keep one push per row,
        // or the wrong tile will light up.
        m.rewardImages.push_back(anim);
    }
    sectors->radius = kRadius;
    // The hub and the pointer come after the sectors so that they are drawn over them. The pointer
    // hangs from the disc, not from WheelCircle, and so stays still while the wheel turns.
    ui::Panel(disc, "WheelHub", {ui::kCenter, {0, 0}, {130, 130}}, kGold, "circle");
    ui::Picture(disc, "WheelPointer", "triangle down", {ui::kTop, {0, -6}, {90, 80}}, kRed);
}

// The handlers hold the manager by reference. That works because the manager sits on the root of
// the panel these buttons belong to.
void WheelButtons(Transform& w, SpinWheelManager& m) {
    ui::Label(w, "WheelInfoText", "Your first spin is free.\nThen one video per spin.",
              {ui::kCenter, {400, 200}, {560, 140}}, 38);
    eng::Button* free =
        ui::IconButton(w, "FreeSpinButton", "tornado", "FREE SPIN",
                       {ui::kCenter, {400, 20}, {460, 130}}, [&m] { m.FreeSpinFn(); });
    m.freeSpinBtn = &free->gameObject();
    // The free button starts hidden and the manager gets a handle to show it, while the video
    // button starts visible.
    free->gameObject().SetActive(false);
    m.videoButton =
        ui::IconButton(w, "WheelVideoButton", "video", "SPIN",
                       {ui::kCenter, {400, -150}, {460, 130}}, [&m] { m.WatchVideo(); });
}

// Despite its name, opener receives the panel that an entry button is to open. The manager is
// added before the parts are built because the builders fill in its fields as they go.
void SpinWheel(Transform& c, const Build& b, GameObject*& opener) {
    eng::Button* close = nullptr;
    Modal s = Window(c, "SpinWheelPanel", {1560, 1000}, "SPIN THE WHEEL", &close);
    auto* m = s.root.AddComponent<SpinWheelManager>();
    m->closeBtn = close;
    WheelFace(s.window, *m);
    WheelButtons(s.window, *m);
    // The prize panel is a child of the root, beside the window and after it, so it covers the
    // wheel yet is hidden together with the whole screen.
    PrizePanelFor(s.root.transform(), "WheelCongratsPanel", *m);
    (void)b;
    opener = &s.root;
}

// ---- lottery --------------------------------------------------------------------------------

constexpr int kStripTiles = 28;  // the prizes at 20 .. 25 and tiles either side of them

GameObject& Strip(Transform& w, LotteryManager& m) {
    GameObject* frame = ui::Panel(w, "LotteryWindow", {ui::kCenter, {0, 80}, {1215, 320}},
                                  {0.03f, 0.08f, 0.05f, 1});
    // The strip is far wider than its frame (28 cards of 225 make 6300 against 1215), so the mask
    // cuts off what lies outside.
    frame->AddComponent<eng::RectMask2D>();
    GameObject* strip = SceneOf(w).CreateObject("LotteryStrip", &frame->transform());
    eng::RectSpec r;
    // The strip is one tile wide and tile k is centred k tile widths to the right of its middle.
    // Moving the strip left by 20 tile widths therefore puts tile 20 where tile 0 began.
    r.sizeDelta = {LotteryManager::kTileWidth, 280};
    strip->AddComponent<eng::RectTransform>(r);
    // The indices run from 0 to 27, so two more tiles follow the last prize at 25 and the frame is
    // not bare to its right.
    for (int k = 0; k < kStripTiles; ++k) {
        // The manager itself says which prize a tile shows, so the pictures follow the same rule
        // as its own reckoning.
        const prizes::Prize& p = LotteryManager::TilePrize(k);
        PrizeTile(
            strip->transform(), "LotteryTile" + std::to_string(k), p,
            {ui::kCenter, {LotteryManager::kTileWidth * static_cast<float>(k), 0}, {225, 270}},
            kWheelColours[static_cast<size_t>(k % 6)], "panel");
    }
    m.spinParent = strip;
    // A child of the frame, not of the strip: the marker stays in the middle while the tiles slide
    // beneath it.
    ui::Picture(frame->transform(), "LotteryMarker", "focus frame",
                {ui::kCenter, {0, 0}, {LotteryManager::kTileWidth + 10, 306}}, kGold);
    // Placed on the window, outside the mask, which would cut it off. Its lower edge is at 275 -
    // 35 = 240, just on the frame's top edge at 80 + 160.
    ui::Picture(w, "LotteryPointer", "triangle down", {ui::kCenter, {0, 275}, {80, 70}}, kRed);
    return *frame;
}

void CoinsEffect(Transform& w, LotteryManager& m) {
    GameObject* fx =
        ui::Panel(w, "LotteryCoinsEffect", {ui::kCenter, {0, 80}, {600, 320}}, {0, 0, 0, 0}, "");
    // The holder is fully transparent but lies over the strip, and an unseen image can still catch
    // taps.
    fx->GetComponent<eng::Image>()->SetRaycastTarget(false);
    ui::Picture(fx->transform(), "LotteryCoinsStar", "star", {ui::kCenter, {0, 0}, {360, 360}},
                {1, 0.9f, 0.4f, 0.6f});
    // Five coins 100 apart from -200 to 200, in a zigzag: coin 0 is at (-200, -40) and coin 1 at
    // (-100, 60).
    for (int i = 0; i < 5; ++i)
        ui::Picture(fx->transform(), "LotteryCoin" + std::to_string(i), "coin",
                    {ui::kCenter, {-200.0f + 100.0f * i, (i % 2) ? 60.0f : -40.0f}, {90, 90}});
    fx->SetActive(false);
    m.coinsAnim = fx;
}

// The loot box: it breathes until tapped, then swells and shrinks away over its burst.
eng::AnimatorControllerPtr LootBoxAnimation() {
    // The curves find their target by this name, so it must match the button that LootBoxTemplate
    // creates. Only the box is scaled; the burst beside it keeps its size.
    const std::string box = "LootBoxButton";
    auto idle = std::make_shared<eng::AnimationClip>("Idle", 1.2f, true);
    // First and last keys are equal, so the loop has no jump.
    eng::AnimationCurve breathe({{0, 1}, {0.6f, 1.06f}, {1.2f, 1}});
    idle->SetCurve(box, eng::AnimatedProperty::ScaleX, breathe);
    idle->SetCurve(box, eng::AnimatedProperty::ScaleY, breathe);
    auto open = std::make_shared<eng::AnimationClip>("Opening", 0.8f, false);
    // The scale ends at 0, which makes the box vanish and leaves the prize behind it in view.
    eng::AnimationCurve grow({{0, 1}, {0.3f, 1.35f}, {0.8f, 0}});
    open->SetCurve(box, eng::AnimatedProperty::ScaleX, grow);
    open->SetCurve(box, eng::AnimatedProperty::ScaleY, grow);
    auto c = std::make_shared<eng::AnimatorController>("LootBox");
    c->AddBool("Open");
    c->AddState("Idle", idle);
    c->AddState("Opening", open);
    // The zero duration cuts straight to the opening without a blend. No transition leads back to
    // Idle, so a box opens once and the next prize needs a new one.
    c->AddTransition("Idle", "Opening").If("Open").Duration(0);
    return c;
}

// The box's first child is its burst, hidden until the box opens.
eng::Template LootBoxTemplate() {
    // Built once and shared by all the boxes made from this template; the lambda's copy of the
    // pointer keeps it alive.
    eng::AnimatorControllerPtr animation = LootBoxAnimation();
    return {"LootBox", [animation](GameObject& root) {
                root.AddComponent<eng::RectTransform>(eng::RectSpec::Stretch());
                Transform& t = root.transform();
                // A glow: the prize shows through it.
                eng::Image* burst =
                    ui::Picture(t, "LootBoxBurst", "star", {ui::kCenter, {0, 40}, {620, 620}},
                                {1, 0.85f, 0.3f, 0.35f});
                // The glow is 620 across, larger than the box, and would otherwise catch taps
                // around it.
                burst->SetRaycastTarget(false);
                burst->gameObject().SetActive(false);
                // Created after the burst, which keeps the burst at child 0 and draws the box in
                // front of it. Its name is the path used by the animation's curves.
                eng::Button* box = ui::IconButton(t, "LootBoxButton", "gift", "",
                                                  {ui::kCenter, {0, 40}, {420, 360}}, nullptr);
                ui::Label(box->transform(), "LootBoxText", "TAP TO OPEN",
                          {ui::kBottom, {0, 40}, {400, 60}}, 36);
                // The animator has to be on the root, because the curves' path names a child of
                // it.
                root.AddComponent<eng::Animator>()->SetController(animation);
                auto* effect = root.AddComponent<LootBoxEffect>();
                // The handler holds a Ref and checks it, so a click after the effect is gone does
                // nothing.
                box->onClick.AddListener([ref = eng::Ref<LootBoxEffect>(effect)] {
                    if (LootBoxEffect* e = ref.Get()) e->StratLootBoxEffect();
                });
            }};
}

// Arranged like WheelButtons: the free button starts hidden and is handed to the manager, and the
// handlers rely on the manager living on the same panel.
void LotteryButtons(Transform& w, LotteryManager& m) {
    eng::Button* free =
        ui::IconButton(w, "FreeLotteryButton", "gift", "FREE DRAW",
                       {ui::kBottom, {-280, 150}, {460, 130}}, [&m] { m.FreeLotteryFn(); });
    m.freeLotteryBtn = &free->gameObject();
    free->gameObject().SetActive(false);
    m.videoBtn =
        ui::IconButton(w, "LotteryVideoButton", "video", "DRAW",
                       {ui::kBottom, {280, 150}, {460, 130}}, [&m] { m.SpinLotteryByVideo(); });
    ui::Label(w, "LotteryInfoText", "Your first draw is free. Then one video per draw.",
              {ui::kBottom, {0, 270}, {1200, 60}}, 36);
}

void Lottery(Transform& c, GameObject*& opener) {
    eng::Button* close = nullptr;
    Modal s = Window(c, "LotteryPanel", {1560, 900}, "LUCKY STRIP", &close);
    auto* m = s.root.AddComponent<LotteryManager>();
    m->closeBtn = close;
    Strip(s.window, *m);
    CoinsEffect(s.window, *m);
    LotteryButtons(s.window, *m);
    PrizePanelFor(s.root.transform(), "LotteryCongratsPanel", *m);
    // Each prize comes in a fresh loot box over the prize panel's window.
    GameObject* prize = m->prizePanel.congratsPanel.Get();
    // This needs PrizePanelFor to have run, since that sets congratsPanel. It also relies on the
    // window being the first child of the modal's root; a child put before it would receive the
    // loot boxes instead.
    auto* slot = prize->transform().GetChild(0)->gameObject().AddComponent<LootBoxSlot>();
    slot->box = LootBoxTemplate();
    opener = &s.root;
}

// ---- achievements ---------------------------------------------------------------------------

std::string TaskOf(const Achivements::Achievement& a) {
    // Any need other than an unlocked level is read as owning a crocodile, with value as its index
    // in the catalogue.
    if (a.needs == Achivements::Achievement::Needs::UnlockedLevel)
        return "Unlock level " + std::to_string(a.value);
    // An index past the catalogue's end gets a name made from the number instead of reading
    // outside the list. The text is made once, when the screen is built.
    const auto& list = CrocodileCatalog::Current().crocodiles;
    std::string name = a.value < static_cast<int>(list.size())
                           ? list[static_cast<size_t>(a.value)].name
                           : "crocodile " + std::to_string(a.value);
    return "Own the " + name + " crocodile";
}

// Each achievement's claim, in table order (plain functions: GCC's sanitizer build warns on
// calls through a table of member pointers).
using ClaimOp = void (*)(Achivements&);
// Entry n - 1 claims achievement n.
constexpr ClaimOp kClaims[] = {
    [](Achivements& a) { a.L1_Claim(); }, [](Achivements& a) { a.L2_Claim(); },
    [](Achivements& a) { a.L3_Claim(); }, [](Achivements& a) { a.L4_Claim(); },
    [](Achivements& a) { a.L5_Claim(); }, [](Achivements& a) { a.L6_Claim(); },
    [](Achivements& a) { a.L7_Claim(); }};
// A new achievement will not compile until it has a claim here. This checks the length, not the
// order.
static_assert(std::size(kClaims) == Achivements::kCount);

// Counts n from 1, as the claim functions do, and subtracts 1 for the tables.
void AchievementRow(Transform& w, Achivements& a, int n) {
    const Achivements::Achievement& ach = Achivements::kAchievements[static_cast<size_t>(n - 1)];
    std::string name = "Achievement" + std::to_string(n);
    // Row 1 is at 290 and row 7 at -310. The rows are 88 high and 100 apart, which leaves gaps of
    // 12.
    float y = 290.0f - 100.0f * static_cast<float>(n - 1);
    GameObject* row =
        ui::Panel(w, name + "Row", {ui::kCenter, {0, y}, {1300, 88}}, {0.12f, 0.3f, 0.18f, 1});
    Transform& r = row->transform();
    ui::Label(r, name + "Text", TaskOf(ach), {ui::kLeft, {330, 0}, {600, 80}}, 38);
    ui::Picture(r, name + "CoinIcon", "coin", {ui::kCenter, {170, 0}, {60, 60}});
    ui::Label(r, name + "Coins", std::to_string(ach.coins), {ui::kCenter, {270, 0}, {160, 80}}, 40,
              kGold);
    // Lock, claim button and tick share one place. The lock is never hidden here: it shows while
    // the other two are hidden, and whichever of them appears covers it, being wider and created
    // later.
    ui::Picture(r, name + "Lock", "lock", {ui::kRight, {-140, 0}, {60, 60}}, {1, 1, 1, 0.6f});
    eng::Button* claim =
        ui::IconButton(r, name + "Claim", "gift", "CLAIM", {ui::kRight, {-140, 0}, {240, 76}},
                       [&a, claim = kClaims[n - 1]] { claim(a); });
    claim->gameObject().SetActive(false);
    GameObject* tick =
        ui::Panel(r, name + "Tick", {ui::kRight, {-140, 0}, {240, 76}}, {0.2f, 0.6f, 0.25f, 1});
    ui::Icon(tick->transform(), name + "TickIcon", "check", 60);
    tick->SetActive(false);
    // The rows must be built in rising order, so that Claim[n - 1] and Tick[n - 1] belong to
    // achievement n.
    a.Claim.push_back(&claim->gameObject());
    a.Tick.push_back(tick);
}

void AchievementCongrats(Transform& parent, Achivements& a) {
    Modal s = Window(parent, "AchievementCongratsPanel", {800, 480}, "WELL DONE!");
    // The counter sits on the panel's root, so it is active just while the congratulations are
    // shown, and it gets the label below to write into.
    auto* counter = s.root.AddComponent<MoneyCounterAuto>();
    ui::Picture(s.window, "AchievementCongratsCoin", "coin", {ui::kCenter, {-150, 10}, {110, 110}});
    counter->rewradMoneyText.push_back(ui::Label(s.window, "AchievementCongratsCoins", "0",
                                                 {ui::kCenter, {60, 10}, {300, 110}}, 80, kGold));
    ui::IconButton(s.window, "AchievementCongratsOk", "check", "OK",
                   {ui::kBottom, {0, 80}, {300, 100}}, [&root = s.root] { root.SetActive(false); });
    a.congurlationpanel = &s.root;
}

void AchievementsScreen(Transform& c, GameObject*& opener) {
    Modal s = Window(c, "AchievementsPanel", {1500, 1000}, "ACHIEVEMENTS");
    auto* a = s.root.AddComponent<Achivements>();
    GameObject* coins =
        ui::Panel(s.window, "AchievementsCoins", {ui::kTopLeft, {190, -60}, {280, 80}}, kDim);
    ui::Picture(coins->transform(), "AchievementsCoinIcon", "coin",
                {ui::kCenter, {-90, 0}, {56, 56}});
    a->TotalAmounts = ui::Label(coins->transform(), "AchievementsCoinText", "0",
                                {ui::kCenter, {30, 0}, {190, 70}}, 40, kGold);
    for (int n = 1; n <= Achivements::kCount; ++n) AchievementRow(s.window, *a, n);
    AchievementCongrats(s.root.transform(), *a);
    opener = &s.root;
}

// ---- coin store -----------------------------------------------------------------------------

void StoreOffer(Transform& w, StoreScript& store, int no, int count) {
    std::string name = "StoreOffer" + std::to_string(no);
    // Centres the row for any number of offers: with four the tiles are at -510, -170, 170 and
    // 510, with three at -340, 0 and 340. Four reach 665 to either side of the middle, within the
    // window's 750; a fifth would stick out.
    float x = 340.0f * (static_cast<float>(no - 1) - (count - 1) / 2.0f);
    GameObject* tile =
        ui::Panel(w, name, {ui::kCenter, {x, -40}, {310, 520}}, {0.12f, 0.3f, 0.18f, 1});
    Transform& t = tile->transform();
    ui::Picture(t, name + "Coin", "coin", {ui::kTop, {0, -110}, {140, 140}});
    // The reward and progress labels start empty and are handed to the store, which has the
    // figures to fill them.
    store.rewardText.push_back(
        ui::Label(t, name + "Reward", "", {ui::kCenter, {0, 40}, {280, 80}}, 60, kGold));
    ui::Label(t, name + "Videos", "videos", {ui::kCenter, {0, -40}, {280, 50}}, 30);
    store.watchvideoCount.push_back(
        ui::Label(t, name + "Progress", "", {ui::kCenter, {0, -90}, {280, 60}}, 44));
    ui::IconButton(t, name + "Button", "video", "WATCH", {ui::kBottom, {0, 80}, {286, 84}},
                   [&store, no] { store.ShowRewardedAd(no); });
}

void Store(Transform& c, const Build& b, GameObject*& opener) {
    Modal s = Window(c, "StorePanel", {1500, 900}, "COIN STORE");
    auto* store = s.root.AddComponent<StoreScript>();
    GameObject* coins =
        ui::Panel(s.window, "StoreCoins", {ui::kTopLeft, {190, -60}, {280, 80}}, kDim);
    ui::Picture(coins->transform(), "StoreCoinIcon", "coin", {ui::kCenter, {-90, 0}, {56, 56}});
    store->money = ui::Label(coins->transform(), "StoreCoinText", "0",
                             {ui::kCenter, {30, 0}, {190, 70}}, 40, kGold);
    // This is the main menu's own coin label, beside the store's label above, so the menu must be
    // built before the store. Without a menu the reference stays empty.
    store->cashtext = b.mainMenu ? b.mainMenu->CoinText : eng::Ref<eng::Text>{};
    ui::Label(s.window, "StoreInfoText", "Watch videos to fill a row: it pays when it is full.",
              {ui::kTop, {0, -150}, {1300, 60}}, 36);
    const auto& offers = StoreOfferContent::Current().offers;
    int count = static_cast<int>(offers.size());
    for (int no = 1; no <= count; ++no) {
        // Offer no is entry no - 1 in four parallel lists: numberOfvideo and reward here,
        // rewardText and watchvideoCount in StoreOffer. Add to all of them in the same pass or
        // they fall out of step.
        store->numberOfvideo.push_back(offers[static_cast<size_t>(no - 1)].videos);
        store->reward.push_back(offers[static_cast<size_t>(no - 1)].coins);
        StoreOffer(s.window, *store, no, count);
    }
    opener = &s.root;
}

// ---- rating ---------------------------------------------------------------------------------

void RatingStars(Transform& w, RateUsHandler& h) {
    for (int k = 1; k <= 5; ++k) {
        std::string name = "RateStar" + std::to_string(k);
        // Star k stands for k fifths, so the third star passes 0.6 and the fifth passes 1.
        float fill = 0.2f * static_cast<float>(k);
        eng::Button* star =
            ui::Button(w, name, "", {ui::kCenter, {-360.0f + 180.0f * (k - 1), 20}, {150, 150}},
                       [&h, fill] { h.FillImage(fill); });
        star->GetComponent<eng::Image>()->SetSprite("star");
        // The button itself is the dull star. A gold copy stretched over it starts hidden, and
        // showing it lights the star.
        star->GetComponent<eng::Image>()->SetColor({0.4f, 0.45f, 0.4f, 1});
        eng::Image* lit = ui::Picture(star->transform(), name + "Fill", "star",
                                      {ui::kStretch, {0, 0}, {0, 0}}, kGold);
        // A lit star covers its button, so it must let taps through or the rating could not be
        // changed by tapping it again.
        lit->SetRaycastTarget(false);
        lit->gameObject().SetActive(false);
        // AllStars[k - 1] is star k, from left to right.
        h.AllStars.push_back(&lit->gameObject());
    }
    eng::Image* hand =
        ui::Picture(w, "RateUsHand", "hand", {ui::kCenter, {400, -90}, {110, 110}}, {1, 1, 1, 1});
    // The hand reaches over the lower right corner of the fifth star (x from 345 to 435, y from
    // -55 to -35) and would block taps there.
    hand->SetRaycastTarget(false);
    h.Hand = &hand->gameObject();
}

}  // namespace

GameObject& RatingScreen(Transform& c) {
    // The handler goes on a holder above both panels, not on either of them, so it stays active
    // when the rating panel closes and the review panel takes over.
    GameObject* holder = SceneOf(c).CreateObject("RateUs", &c);
    holder->AddComponent<eng::RectTransform>(eng::RectSpec::Stretch());
    auto* h = holder->AddComponent<RateUsHandler>();
    Modal rate = Window(holder->transform(), "RateUsPanel", {1100, 640}, "ENJOYING THE GAME?");
    ui::Label(rate.window, "RateUsText", "Tap the stars to rate us.",
              {ui::kTop, {0, -140}, {900, 60}}, 38);
    RatingStars(rate.window, *h);
    ui::Button(rate.window, "RateUsNoButton", "NO THANKS", {ui::kBottom, {0, 80}, {360, 100}},
               [h, &root = rate.root] {
                   h->RateUs();
                   root.SetActive(false);
               });
    h->RatePannel = &rate.root;
    Modal review = Window(holder->transform(), "ReviewPanel", {1000, 520}, "THANK YOU!");
    ui::Label(review.window, "ReviewText", "Your review helps other swamp kings find us.",
              {ui::kCenter, {0, 20}, {900, 80}}, 38);
    ui::IconButton(review.window, "ReviewOkButton", "check", "OK",
                   {ui::kBottom, {0, 80}, {300, 100}},
                   [&root = review.root] { root.SetActive(false); });
    review.root.AddComponent<ReviewManger>();
    h->ReviewObject = &review.root;
    // Returns the rating panel, not the holder: showing or hiding it leaves the handler and the
    // review panel alone.
    return rate.root;
}

namespace {

// ---- entry row ------------------------------------------------------------------------------

// A button of the column above the rate button, `slot` 0 the lowest.
void Entry(Transform& c, const std::string& name, const std::string& icon, const std::string& label,
           int slot, GameObject* screen) {
    // Slot 0 takes place 2 of the right column and slot 3 takes place 5. The screen pointer is
    // copied into the handler here, so the screen must exist by now.
    ui::IconButton(c, name, icon, label, RightColumn(2 + slot),
                   [screen] { screen->SetActive(true); });
}

}  // namespace

void RewardScreens(Build& b, GameObject& menuCanvas) {
    Transform& c = menuCanvas.transform();
    GameObject *wheel = nullptr, *lottery = nullptr, *goals = nullptr, *store = nullptr;
    // The buttons sit among the main menu's (under its dialogs and these screens).
    GameObject* row = b.menuButtons ? b.menuButtons : &menuCanvas;
    // The four screens are built before their buttons, because Entry copies these pointers; called
    // earlier, it would copy null.
    SpinWheel(c, b, wheel);
    Lottery(c, lottery);
    AchievementsScreen(c, goals);
    Store(c, b, store);
    Transform& r = row->transform();
    Entry(r, "SpinWheelButton", "tornado", "SPIN", 3, wheel);
    Entry(r, "LotteryButton", "gift", "LUCKY", 2, lottery);
    Entry(r, "AchievementsButton", "check", "GOALS", 1, goals);
    Entry(r, "StoreButton", "coin", "SHOP", 0, store);
    GameObject& rating = RatingScreen(c);
    // The rating screen gets no button in this column; the main menu receives it instead and can
    // open it. Without a main menu it is still built, but not linked to anything here.
    if (b.mainMenu) b.mainMenu->RateUsPanel = &rating;
}

}  // namespace menuscene
