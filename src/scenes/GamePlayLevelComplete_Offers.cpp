// The first screen of the level-complete panel: the offer's title, a view of a small stage
// far above the level where the reward crocodile rises out of the water stage by stage (or
// the offered accessory turns), the progress bar, the video buttons and the decline.
#include <memory>
#include <string>

#include "gameplay/GameLayers.h"
#include "menus/AccessoryCatalog.h"
#include "menus/AccrzRewardCrocoHandler.h"
#include "menus/CrocodileCatalog.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/GamePlayLevelComplete.h"
#include "scenes/UiBuild.h"
#include "scenes/art/ArtKit.h"
#include "scenes/art/ModelLibrary.h"
#include "session/LevelCompleteScript.h"

using eng::GameObject;
using eng::Transform;
using eng::Vec3;

namespace {

constexpr eng::Color kGold{1, 0.85f, 0.2f, 1};
constexpr eng::Color kDim{0, 0, 0, 0.55f};
// The preview stage: far above every level, drawn only by its own camera into "offer" (a
// square target, shown square).
constexpr Vec3 kStageAt{0, 800, 0};
// How far the reward crocodile has risen out of the water after each stage.
constexpr float kSunk[] = {-0.5f, -0.34f, -0.17f, 0};

// Shows its targets while its own object is active, so the stage is drawn only while the
// first screen (or the bar) is up.
class ShowWhileActive : public eng::Component {
  public:
    // Filled by the caller after AddComponent. An entry whose object is no longer there yields
    // null and is skipped.
    std::vector<eng::Ref<GameObject>> targets;
    void OnEnable() override { Set(true); }
    void OnDisable() override { Set(false); }

  private:
    void Set(bool on) {
        for (const auto& t : targets)
            if (GameObject* go = t.Get()) go->SetActive(on);
    }
};

// Reaches only the children present at the time of the call, so it has to run after the whole
// subtree is built.
void SetLayerRecursive(Transform& t, int layer) {
    t.gameObject().SetLayer(layer);
    for (int i = 0; i < t.childCount(); ++i) SetLayerRecursive(*t.GetChild(i), layer);
}

std::function<void()> OnPanel(void (LevelCompleteScript::*op)()) {
    // Resolves the panel script on each click and does nothing when there is none, so the buttons
    // hold no pointer to it.
    return [op] {
        if (LevelCompleteScript* p = LevelCompleteScript::instance()) (p->*op)();
    };
}

eng::AnimationClipPtr RiseClip(const char* name, float y) {
    // A curve with a single key holds the height constant for the whole clip. The visible rise
    // comes from the animator blending between two such clips: halfway from -0.5 to -0.34 the
    // crocodile stands at about -0.42.
    auto clip = std::make_shared<eng::AnimationClip>(name, 1, true);
    eng::AnimationCurve c;
    c.AddKey(0, y);
    clip->SetCurve("", eng::AnimatedProperty::PositionY, std::move(c));
    return clip;
}

// "first", "second" and "third" raise the crocodile a third of the way each, in real time.
void Dissolve(GameObject& model) {
    auto controller = std::make_shared<eng::AnimatorController>("RewardCrocoRise");
    const char* states[] = {"Sunk", "First", "Second", "Third"};
    const char* bools[] = {"first", "second", "third"};
    for (const char* b : bools) controller->AddBool(b);
    // State i takes its height from kSunk[i], so the state names and the heights must stay in the
    // same order and number.
    for (int i = 0; i < 4; ++i) controller->AddState(states[i], RiseClip(states[i], kSunk[i]));
    // The states form a chain with one bool per link and no way back. Setting "third" alone does
    // not move a crocodile that is still sunk; it needs "first" and "second" set as well, and then
    // passes through all three blends of 0.8 s.
    for (int i = 0; i < 3; ++i)
        controller->AddTransition(states[i], states[i + 1]).If(bools[i]).Duration(0.8f);
    auto* animator = model.AddComponent<eng::Animator>();
    // Unscaled time keeps the blends running even when the game's time scale is zero.
    animator->updateMode = eng::AnimatorUpdateMode::UnscaledTime;
    animator->SetController(controller);
}

GameObject& DressableCroco(Transform& stage, const char* name, std::vector<int> skins) {
    // Two nested joints keep height and heading apart: the outer one carries the height, which
    // Dissolve's clips animate, and the inner "Turn" holds the fixed heading. The outer object is
    // returned, and the accessory handler sits on it, so callers can find the handler with
    // GetComponent.
    Transform& spot = ArtKit::Joint(stage, name, {0, kSunk[0], 0});
    GameObject& model = ModelLibrary::Crocodile(ArtKit::Joint(spot, "Turn", {}, {0, 215, 0}));
    CrocodileAccessories acc = ModelLibrary::AddAccessories(model);
    auto* dressing = spot.gameObject().AddComponent<AccrzRewardCrocoHandler>();
    dressing->glasses = acc.glasses;
    dressing->neckbands = acc.neckBands;
    // The list was taken by value, so moving it here leaves the caller's copy whole for the second
    // crocodile.
    dressing->mats = std::move(skins);
    return spot.gameObject();
}

// The stage with its water, the two crocodiles, the accessory previews and the camera.
GameObject& Stage(eng::Scene& scene, LevelCompleteScript& panel) {
    const CrocodileCatalog& crocodiles = CrocodileCatalog::Current();
    std::vector<int> skins;
    // The skins in catalogue order, shared by both crocodiles on the stage.
    for (const CrocodileEntry& e : crocodiles.crocodiles) skins.push_back(e.skin);
    GameObject* root = scene.CreateObject("OfferStage");
    Transform& stage = root->transform();
    stage.SetPosition(kStageAt);
    ModelLibrary::Water(stage, {14, 14});
    GameObject& rising = DressableCroco(stage, "DissolveCroco", skins);
    rising.GetComponent<AccrzRewardCrocoHandler>()->SetSkin(
        crocodiles.At(LevelCompleteScript::kRewardCroco1).skin);
    // Only this crocodile gets the animator. It starts at kSunk[0], the same height as the "Sunk"
    // state, so there is no jump when the animation begins.
    Dissolve(rising);
    panel.dissolveCroco = &rising;
    // The bar and the congratulations text are built with the first reward crocodile's name; the
    // second one's name and skin are handed over here for the panel to switch to.
    panel.secondCroco = crocodiles.At(LevelCompleteScript::kRewardCroco2).name;
    panel.secondCrocoSkin = crocodiles.At(LevelCompleteScript::kRewardCroco2).skin;
    GameObject& dressed = DressableCroco(stage, "AccrzCroco", skins);
    // DressableCroco places its crocodile sunk. This one has no animator to raise it, so it is put
    // at height 0, where the rising one ends.
    dressed.transform().SetLocalPosition({0, 0, 0});
    dressed.SetActive(false);
    panel.accrzCroco = &dressed;
    Transform& items = ArtKit::Joint(stage, "AccessoryPreview", {0, 0.9f, 0}, {-25, 143, 0});
    items.SetLocalScale({4.5f, 4.5f, 4.5f});
    // Model numbers start at 1 while the panel's list starts at 0, so model k ends up at index k -
    // 1. The neckbands below follow the same rule.
    for (int k = 1; k <= ModelLibrary::glassesCount(); ++k) {
        GameObject& g = ModelLibrary::Glasses(items, k);
        g.SetActive(false);
        panel.glasses.push_back(&g);
    }
    for (int k = 1; k <= ModelLibrary::neckbandCount(); ++k) {
        GameObject& n = ModelLibrary::Neckband(items, k);
        // The offset is scaled with the parent joint: 0.12 * 4.5 moves the neckband 0.54 along the
        // joint's tilted up axis.
        n.transform().SetLocalPosition({0, 0.12f, 0});
        n.SetActive(false);
        panel.neckbands.push_back(&n);
    }
    Transform& camAt = ArtKit::Joint(stage, "OfferCamera", {2.0f, 2.3f, -2.7f});
    // The joint's position is local to the stage, but the look-at point is in world space, so the
    // stage's own position has to be added: the camera aims at (-0.2, 800.3, 0.1).
    camAt.LookAt(kStageAt + Vec3{-0.2f, 0.3f, 0.1f});
    auto* cam = camAt.gameObject().AddComponent<eng::Camera>();
    // The name must match the "rt:offer" picture on the first screen, which shows this target.
    cam->targetTexture = "offer";
    cam->targetTextureSize = 512;
    cam->clearFlags = eng::CameraClearFlags::SolidColor;
    cam->backgroundColor = {0.1f, 0.22f, 0.16f, 1};
    // The camera draws only the preview layer, so anything put on the stage needs that layer to
    // appear in the picture.
    cam->cullingMask = 1u << gamelayers::kPreview;
    cam->fieldOfView = 55;
    cam->farClipPlane = 40;
    // Runs after the water, crocodiles, accessories and camera are in place; a model added below
    // this line would keep its old layer and be missing from the view.
    SetLayerRecursive(stage, gamelayers::kPreview);
    // Stays off, camera included, until the first screen's ShowWhileActive turns it on.
    root->SetActive(false);
    return *root;
}

GameObject* VideoButton(Transform& s, const char* name, const char* label, float x,
                        void (LevelCompleteScript::*op)()) {
    eng::Button* b =
        ui::IconButton(s, name, "video", label, {ui::kBottom, {x, 80}, {460, 110}}, OnPanel(op));
    // Starts hidden. The four video buttons share one position, so only one of them should be up
    // at a time.
    b->gameObject().SetActive(false);
    return &b->gameObject();
}

void Bar(Transform& s, LevelCompleteScript& panel) {
    GameObject* bg =
        ui::Panel(s, "CrocoFillBg", {ui::kCenter, {0, -170}, {700, 54}}, {0, 0, 0, 0.6f}, "bar");
    panel.crocoFillBg = bg->GetComponent<eng::Image>();
    // Stretched over the background but 6 smaller each way, which leaves a rim of the background
    // visible.
    eng::Image* fill = ui::Picture(bg->transform(), "CrocoFillImage", "bar",
                                   {ui::kStretch, {0, 0}, {-6, -6}}, {0.45f, 0.85f, 0.3f, 1});
    fill->SetType(eng::Image::Type::Filled);
    fill->SetFillMethod(eng::Image::FillMethod::Horizontal);
    // The fill amount runs from 0 to 1 of the width, so the bar starts empty.
    fill->SetFillAmount(0);
    panel.crocoFillImage = fill;
    panel.crocoFillName =
        ui::Label(bg->transform(), "CrocoFillName",
                  CrocodileCatalog::Current().At(LevelCompleteScript::kRewardCroco1).name,
                  {ui::kStretch, {0, 0}, {0, 0}}, 32);
}

void Congratulations(Transform& s, LevelCompleteScript& panel) {
    GameObject* c = ui::Panel(s, "CrocoCongrats", {ui::kBottom, {0, 150}, {1100, 280}},
                              {0.08f, 0.2f, 0.1f, 0.97f}, "window");
    ui::Label(c->transform(), "CrocoCongratsTitle", "NEW CROCODILE UNLOCKED!",
              {ui::kTop, {0, -50}, {1000, 70}}, 52, kGold);
    // Kept in a panel field so that the sentence can be changed when the second crocodile is the
    // one unlocked.
    panel.congratsCrocoText =
        ui::Label(c->transform(), "CrocoCongratsText",
                  "You unlocked " +
                      CrocodileCatalog::Current().At(LevelCompleteScript::kRewardCroco1).name + "!",
                  {ui::kCenter, {0, 0}, {1000, 60}}, 38);
    // OK leaves through NoThanksFn, the same call as the decline and "GET IT" buttons, so a change
    // to that method affects all three.
    ui::IconButton(c->transform(), "CrocoCongratsOkButton", "check", "OK",
                   {ui::kBottom, {0, 60}, {300, 100}}, OnPanel(&LevelCompleteScript::NoThanksFn));
    c->SetActive(false);
    panel.crocoCongrats = c;
}

}  // namespace

// The order of the calls matters: Bar sets crocoFillBg and Stage sets dissolveCroco, and the end
// of this function links the two.
void BuildOfferScreen(eng::Scene& scene, Transform& window, LevelCompleteScript& panel) {
    const AccessoryCatalog& accessories = AccessoryCatalog::Current();
    // Totals and names come from the accessory catalogue, while Stage takes its preview models
    // from ModelLibrary's counts. The two have to agree in number and order for a name to go with
    // its model.
    panel.totalGlasses = accessories.glassesCount();
    panel.totalNeckbands = accessories.neckbandCount();
    for (const AccessoryEntry& e : accessories.glasses) panel.glassesNames.push_back(e.name);
    for (const AccessoryEntry& e : accessories.neckbands) panel.neckbandNames.push_back(e.name);
    GameObject* first =
        ui::Panel(window, "FirstScreen", {ui::kStretch, {0, 0}, {0, 0}}, eng::Color::Clear());
    first->GetComponent<eng::Image>()->SetRaycastTarget(false);
    panel.firstScreen = first;
    Transform& s = first->transform();
    panel.offerTitle = ui::Label(s, "OfferTitle", "", {ui::kTop, {0, -212}, {1200, 56}}, 42, kGold);
    // Centred on the same point as the view below and larger than it, 420 by 300 against 270 by
    // 270, so the glow reaches 75 past it at each side and 15 above and below.
    GameObject* glow = &ui::Picture(s, "AccrzCrocoBg", "star", {ui::kCenter, {0, -2}, {420, 300}},
                                    {1, 0.85f, 0.3f, 0.35f})
                            ->gameObject();
    glow->SetActive(false);
    panel.accrzCrocoBg = glow;
    ui::Picture(s, "OfferView", "rt:offer", {ui::kCenter, {0, -2}, {270, 270}});
    Bar(s, panel);
    panel.boostBtn =
        VideoButton(s, "BoostButton", "BOOST", -260, &LevelCompleteScript::WatchVideoForBoost);
    panel.claimCrocoBtn = VideoButton(s, "ClaimCrocoButton", "CLAIM", -260,
                                      &LevelCompleteScript::WatchVideoToClaimCroco);
    panel.claimGlassesBtn = VideoButton(s, "ClaimGlassesButton", "CLAIM", -260,
                                        &LevelCompleteScript::WatchVideoToClaimGlasses);
    panel.claimNeckBandBtn = VideoButton(s, "ClaimNeckbandButton", "CLAIM", -260,
                                         &LevelCompleteScript::WatchVideoToClaimNeckband);
    // Centred at 260 and 400 wide, this covers 60 to 460, while a video button at -260 covers -490
    // to -30, so the two fit side by side.
    eng::Button* no =
        ui::Button(s, "NoThanksButton", "NO THANKS", {ui::kBottom, {260, 80}, {400, 110}},
                   OnPanel(&LevelCompleteScript::NoThanksFn));
    no->gameObject().SetActive(false);
    panel.noThankBtn = &no->gameObject();
    // Sits in the middle, from -200 to 200, and so overlaps both the video buttons and the
    // decline; it is meant to replace them, not to join them.
    eng::Button* getIt =
        ui::IconButton(s, "GetItButton", "check", "GET IT", {ui::kBottom, {0, 80}, {400, 110}},
                       OnPanel(&LevelCompleteScript::NoThanksFn));
    getIt->gameObject().SetActive(false);
    panel.getItBtn = &getIt->gameObject();
    Congratulations(s, panel);
    GameObject& stage = Stage(scene, panel);
    // Ties the stage to the first screen: showing the screen turns the stage and its camera on,
    // hiding it turns them off, and the panel script need not handle the stage itself.
    first->AddComponent<ShowWhileActive>()->targets.push_back(&stage);
    // The rising crocodile belongs to the progress bar: the accessory offers hide both.
    if (eng::Image* bg = panel.crocoFillBg.Get())
        bg->gameObject().AddComponent<ShowWhileActive>()->targets.push_back(panel.dissolveCroco);
    first->SetActive(false);  // the panel's start shows it when there is an offer
}
