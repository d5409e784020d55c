// HUD updates for gameplay: bars, warning, run sprite, points, ability counters and gauges,
// showing and hiding the play controls, and the pause menu.
#include "gameplay/GameModes.h"
#include "gameplay/ObjectiveHandler.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Application.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/PrefsManager.h"
#include "profile/SoundManager.h"
#include "session/UIManagerObject.h"

namespace {

// Turns calls from gameplay into changes on the HUD objects and switches between play and pause.
// The gauges all go through SetFill, and most show and hide calls go through SetActive, which skip
// objects that are missing. PointsCounter keeps the running total, then drives the praise effects,
// whose end is scheduled with Invoke. ShowPauseMenu and HidePauseMenu mirror each other over
// sound, camera, controls and time scale, so a change to one side usually needs its counterpart on
// the other.
constexpr int kProgressPoints = 1000;
constexpr int kPerfectAttackPoints = 40;

void SetActive(const eng::Ref<eng::GameObject>& ref, bool on) {
    if (eng::GameObject* go = ref.Get()) go->SetActive(on);
}

// A missing object counts as not shown, so HidePauseMenu carries on as if that panel were closed.
bool Shown(const eng::Ref<eng::GameObject>& ref) {
    eng::GameObject* go = ref.Get();
    return go && go->activeSelf();
}

// The map is faded through its CanvasGroup and its object stays active; a map without that
// component is left as it is.
void SetMiniMapAlpha(const eng::Ref<eng::GameObject>& map, float alpha) {
    eng::GameObject* go = map.Get();
    if (auto* group = go ? go->GetComponent<eng::CanvasGroup>() : nullptr) group->SetAlpha(alpha);
}

}  // namespace

// With firstChild the Image is looked for on the object's first child, as for the ability buttons
// whose gauge sits there; otherwise on the object itself. A missing object, child or Image ends
// the call without effect.
void UIManagerObject::SetFill(const eng::Ref<eng::GameObject>& ref, bool firstChild, float value) {
    eng::GameObject* go = ref.Get();
    if (go && firstChild) {
        auto children = go->childObjects();
        go = children.empty() ? nullptr : children.front();
    }
    if (auto* image = go ? go->GetComponent<eng::Image>() : nullptr) image->SetFillAmount(value);
}

void UIManagerObject::UpdateHealthBar(float value) {
    SetFill(healthBar, false, value);
}

void UIManagerObject::UpdateStaminAmount(float value) {
    SetFill(staminaBar, false, value);
}

void UIManagerObject::WarningHealth(bool isTrue) {
    // The warning image and the skip button go on and off together.
    if (eng::Image* w = warningImage.Get()) w->gameObject().SetActive(isTrue);
    SetActive(skipButton, isTrue);
}

void UIManagerObject::RunSpriteSet(bool isrun) {
    if (eng::Image* b = runbutton.Get()) b->SetSprite(isrun ? run : walk);
}

// Adds to the session total and then splits by mode. Free mode pays the points out as coins at
// once. Other modes report progress only when the total is above 1000: 960 + 40 makes exactly 1000
// and does not report yet.
void UIManagerObject::PointsCounter(int point) {
    pointsCounterChecking += point;
    if (eng::GameObject* counter = pointcounter.Get()) {
        auto children = counter->childObjects();
        // The number is written to a Text on the counter's first child, so the order of the
        // children matters.
        auto* text = children.empty() ? nullptr : children.front()->GetComponent<eng::Text>();
        if (text) text->SetText(std::to_string(pointsCounterChecking));
    }
    if (pointsCounterChecking > kProgressPoints && !gamemode::IsFree()) {
        if (ObjectiveHandler* tracker = ObjectiveHandler::instance()) tracker->Progressed();
    } else if (gamemode::IsFree()) {
        PrefsManager::SetCoinsValue(PrefsManager::GetCoinsValue() + point);
    }
    SetActive(textEffect, true);
    // Called after the total has changed, because the effect is skipped while the total is below
    // 1.
    ShowPointsEffect(point);
}

void UIManagerObject::ShowPointsEffect(int point) {
    // While one effect is running, further points add to the total but start neither a new effect
    // nor a new praise.
    if (isEffectOn || pointsCounterChecking < 1) return;
    // The award must be exactly 40; two awards of 20 do not count as one.
    if (point == kPerfectAttackPoints) ShowRandomPraise();
    Invoke(&UIManagerObject::OffEffect, 1.0f);
    // Stays set until OffEffect runs one second later, which also hides the praise objects.
    isEffectOn = true;
}

void UIManagerObject::ShowRandomPraise() {
    if (PerfactAttacksound.empty()) return;
    // Clears the previous praise first, so two are never shown together.
    MakeAllEffectDisable();
    // The upper end is left out, so three entries give a pick from 0 to 2. The empty list has
    // already returned above.
    int pick =
        eng::Application::Current().random().Range(0, static_cast<int>(PerfactAttacksound.size()));
    SetActive(PerfactAttacksound[static_cast<size_t>(pick)], true);
    // Drops the hide still pending from an earlier praise, which would otherwise cut this one
    // short.
    CancelInvoke(&UIManagerObject::HidePraise);
    Invoke(&UIManagerObject::HidePraise, kPraiseSeconds);
}

void UIManagerObject::HidePraise() {
    MakeAllEffectDisable();
}

void UIManagerObject::ShowAttackTutorial(bool on) {
    SetActive(attackTutorial, on);
}

void UIManagerObject::SetHintSprite(const std::string& sprite) {
    if (eng::Image* a = hintImage.Get()) a->SetSprite(sprite);
    if (eng::Image* b = hintImage2.Get()) b->SetSprite(sprite);
}

void UIManagerObject::ShowPointsCounter() {
    SetActive(pointcounter, true);
}

void UIManagerObject::ShowSmokeAt(eng::Vec3 position) {
    eng::GameObject* smoke = smokeEffect.Get();
    // Smoke that is already showing is neither moved nor restarted; it has to be switched off
    // before it can appear elsewhere.
    if (!smoke || smoke->activeSelf()) return;
    // Moved while still inactive, so it does not appear for a moment at its old place.
    smoke->transform().SetPosition(position);
    smoke->SetActive(true);
}

void UIManagerObject::HideActionButton(ActionButton button) {
    switch (button) {
        case ActionButton::DrinkWater:
            SetActive(DrinkWater, false);
            break;
        case ActionButton::Eat:
            SetActive(EatButton, false);
            break;
        case ActionButton::LieDown:
            SetActive(LieDown, false);
            break;
    }
}

void UIManagerObject::MakeAllEffectDisable() {
    for (const auto& effect : PerfactAttacksound) SetActive(effect, false);
}

void UIManagerObject::OffEffect() {
    isEffectOn = false;
    MakeAllEffectDisable();
}

void UIManagerObject::UpdateAbilityCount(int count, int AbilityNo) {
    // The negative test comes first because the cast to size_t would turn -1 into a huge number.
    if (AbilityNo < 0 || static_cast<size_t>(AbilityNo) >= AllAbilityCount.size()) return;
    // A count of zero is shown as "AD" in place of the number.
    if (eng::Text* t = AllAbilityCount[static_cast<size_t>(AbilityNo)].Get())
        t->SetText(count == 0 ? "AD" : std::to_string(count));
}

void UIManagerObject::UpdateFireEffectValue(float fillValue) {
    SetFill(fireEffectButton, true, fillValue);
}
void UIManagerObject::UpdateSnowEffectValue(float fillValue) {
    SetFill(snowEffectbutton, true, fillValue);
}
void UIManagerObject::UpdateFireBallEffectValue(float fillValue) {
    SetFill(FireBallButton, true, fillValue);
}
void UIManagerObject::UpdateVenomEffectValue(float fillValue) {
    SetFill(VenomEffectValue, true, fillValue);
}
void UIManagerObject::LockAbilityButton(int AbilityNo, bool locked) {
    // The position in this array is the ability number, 0 for fireEffectButton up to 4 for
    // AirFireEffect. Reordering it would lock the wrong button.
    const eng::Ref<eng::GameObject>* buttons[] = {
        &fireEffectButton, &snowEffectbutton, &FireBallButton, &VenomEffectValue, &AirFireEffect};
    if (AbilityNo < 0 || AbilityNo >= static_cast<int>(std::size(buttons))) return;
    eng::GameObject* go = buttons[AbilityNo]->Get();
    if (!go) return;
    // Locking makes the button unresponsive and shows its first child, the same child that the
    // ability gauge updates fill. Unlocking reverses both.
    if (auto* button = go->GetComponent<eng::Button>()) button->SetInteractable(!locked);
    auto children = go->childObjects();
    if (!children.empty()) children.front()->SetActive(locked);  // the gauge
}

void UIManagerObject::UpdateAirFireEffectValue(float fillValue) {
    SetFill(AirFireEffect, true, fillValue);
}

// Used by the pause menu, the objective panels and the session opening; ShowGamePlay brings the
// controls and map back.
void UIManagerObject::HideGamePlay() {
    SetActive(rcc_canvas, false);
    MakeAllEffectDisable();
    SetMiniMapAlpha(MiniMap, 0);
}

void UIManagerObject::ShowGamePlay() {
    SetActive(rcc_canvas, true);
    // HideGamePlay leaves this canvas alone, but it is switched on here in case something else
    // turned it off.
    SetActive(HudCanvas, true);
    SetMiniMapAlpha(MiniMap, 1);
}

void UIManagerObject::SetUiCameraClear(bool solid) {
    if (eng::Camera* cam = uicamera.Get())
        cam->clearFlags = solid ? eng::CameraClearFlags::SolidColor : eng::CameraClearFlags::Depth;
}

void UIManagerObject::PlayClick() {
    if (SoundManager* sm = SoundManager::Instance()) sm->PlayOneShotSounds(sm->click);
}

void UIManagerObject::ShowPauseMenu() {
    SetActive(pauseMenu, true);
    PlayClick();
    eng::AudioListener::SetVolume(0);
    SetUiCameraClear(true);
    HideGamePlay();
    // Time keeps running for 0.1 s after the menu opens, then ChangeTimeScale sets the scale to 0.
    Invoke(&UIManagerObject::ChangeTimeScale, 0.1f);
}

void UIManagerObject::ChangeTimeScale() {
    eng::Application::Current().time().timeScale = 0;
}

void UIManagerObject::HidePauseMenu() {
    // Closed within its first 0.1 s, the pending freeze would stop a game with no menu open.
    CancelInvoke(&UIManagerObject::ChangeTimeScale);
    SetActive(pauseMenu, false);
    // Restores the saved volume, not a fixed 1, so a player who had the sound off does not get it
    // back by pausing.
    eng::AudioListener::SetVolume(PrefsManager::GetSound());
    PlayClick();
    // A level that ended in the menu's first 0.1 s (its panel came up under the menu) stays
    // ended: the fail and time-up panels keep time stopped, a won level gets no controls back.
    if (Shown(levelFailMenu) || Shown(timeupsDialog)) return;
    // Set before the check for a won level, so time runs again under the level complete panel
    // while the camera and controls stay as they are.
    eng::Application::Current().time().timeScale = 1;
    if (Shown(levelCompleteMenu)) return;
    SetUiCameraClear(false);
    // _levelWon covers a win whose panel is not showing, since a visible one has already returned
    // above.
    if (!_levelWon) ShowGamePlay();
}
