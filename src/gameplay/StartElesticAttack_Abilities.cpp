// The crocodile's five abilities: a press spends a stored charge and shows the ability's effect
// (its damage volumes do the rest) while its gauge drains; then the gauge refills and the
// button unlocks. With no charge left the press asks for the ability's rewarded video, whose
// reward refills the charges and presses again. Also the X-ray view.
#include <spdlog/spdlog.h>

#include <array>

#include "ads/Data_Vesk.h"
#include "ads/RewardCodes.h"
#include "ads/RewardedAdsController.h"
#include "ads/firebasecall.h"
#include "gameplay/LevelManger.h"
#include "gameplay/OrbitFreeLookCamera.h"
#include "gameplay/PredatorInput.h"
#include "gameplay/StartElesticAttack.h"
#include "platform/anim/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"
#include "profile/PrefsManager.h"
#include "session/UIManagerObject.h"

namespace {

using S = StartElesticAttack;
// A refill from 0.01 to 1 takes 0.99 / 0.25, just under 4 seconds of game time, whatever the
// ability.
constexpr float kRefillRate = 0.25f;     // gauge per second of game time
constexpr float kFireBallDelay = 0.05f;  // the strike's swing before the fireball leaves
// Not zero: StepAbilityGauges treats a gauge at 0 as just emptied, so a frame with zero delta time
// would otherwise end the effect again.
constexpr float kRefillStart = 0.01f;

}  // namespace

/// What tells one ability from another: its state fields, drain rate, video request and the
/// session's gauge.
struct StartElesticAttack::AbilitySlot {
    const char* name;
    bool S::*running;
    bool S::*refilling;
    float S::*gauge;
    float drain;  ///< gauge per second of game time while it runs
    int adType;   ///< rewarded-ad type code of the video that refills it
    const char* requestEvent;
    void (UIManagerObject::*showGauge)(float);
};

const StartElesticAttack::AbilitySlot& StartElesticAttack::SlotOf(int n) {
    // The rows stand in the order of the Ability numbers, because n is used directly as the index
    // and is not range-checked; a new ability needs its row at its own number. A full gauge drains
    // in 1 / drain seconds: 2 for snow and fireball, 8 for air fire.
    static const std::array<AbilitySlot, kAbilities> kSlots = {{
        {"fire breath", &S::isFireEffect, &S::increaseInFire, &S::timeValue, 0.15f,
         reward::FireAbility, "Rewarded_FireEffect_Requested",
         &UIManagerObject::UpdateFireEffectValue},
        {"snow", &S::isSnowEffect, &S::IncreaseSnow, &S::SnowtimeValue, 0.5f, reward::SnowAbility,
         "Rewarded_SnowEffect_Requested", &UIManagerObject::UpdateSnowEffectValue},
        {"fireball", &S::isFireBallEffect, &S::IncreaseFireBall, &S::timeFireBallValue, 0.5f,
         reward::FireballAbility, "Rewarded_Fireball_Requested",
         &UIManagerObject::UpdateFireBallEffectValue},
        {"venom", &S::isVenomEffect, &S::increaseInvenom, &S::venomTimeValue, 0.3f,
         reward::VenomAbility, "Rewarded_VenomEffect_Requested",
         &UIManagerObject::UpdateVenomEffectValue},
        {"air fire", &S::isAirFireEffect, &S::increaseInAirFire, &S::AirFiretimeValue, 0.125f,
         reward::AirFireAbility, "Rewarded_TronadoEffect_Requested",
         &UIManagerObject::UpdateAirFireEffectValue},
    }};
    return kSlots[static_cast<size_t>(n)];
}

void StartElesticAttack::PlayFireEffect() {
    StartAbility(kFire);
}
void StartElesticAttack::PlaySnowEffect() {
    StartAbility(kSnow);
}
void StartElesticAttack::FireBallEffect() {
    StartAbility(kFireBall);
}
void StartElesticAttack::PlayVenomEffect() {
    StartAbility(kVenom);
}
void StartElesticAttack::PlayAirFireEffect() {
    StartAbility(kAirFire);
}

// Spends one charge or asks for a video. Whether the ability is already running is not tested
// here; the button, locked until the refill is over, holds back a second press.
void StartElesticAttack::StartAbility(int n) {
    const AbilitySlot& a = SlotOf(n);
    int charges = PrefsManager::GetAbilityStatus(n);
    if (charges <= 0) {
        Data_Vesk::AdType() = a.adType;
        RewardedAdsController::ShowRewardedAd();
        firebasecall::Event(a.requestEvent);
        return;
    }
    BeginEffect(n);
    // From here on StepAbilityGauges, called by Update each frame, drains the gauge, later refills
    // it and then clears this flag.
    this->*a.running = true;
    // The fireball's button locks once the fireball is out.
    if (n != kFireBall)
        if (UIManagerObject* ui = UIManagerObject::instance()) ui->LockAbilityButton(n, true);
    // The store is written first, as UpdateAbilityCount reads the number back from it: 3 charges
    // become 2, and the counter shows 2.
    PrefsManager::SetAbalityStatus(n, charges - 1);
    UpdateAbilityCount(n);
    spdlog::info("ability {}: {} charges left", a.name, charges - 1);
}

void StartElesticAttack::PlayAbilitySound(const eng::AudioClipPtr& clip) {
    if (auto* source = GetComponent<eng::AudioSource>(); source && clip) source->PlayOneShot(clip);
}

void StartElesticAttack::BeginEffect(int n) {
    auto show = [](const eng::Ref<eng::GameObject>& fx) {
        if (eng::GameObject* go = fx.Get()) go->SetActive(true);
    };
    switch (n) {
        case kFire:
            show(FireEffect);
            return PlayAbilitySound(fireSound);
        case kVenom:
            show(VenomEffect);
            return PlayAbilitySound(venomSound);
        case kAirFire:
            show(AirFireEffect);
            return PlayAbilitySound(airFireSound);
        case kSnow: {
            if (PredatorInput* in = input()) in->isMadeCustomAttack = true;
            eng::Transform* at = SnowEffectOffSet.Get();
            // The effect appears at the offset point but is turned like the crocodile. The
            // reference is kept so that EndEffect can destroy this effect when the gauge runs out.
            if (snowEffect && at)
                NewSnowEffect =
                    eng::Instantiate(snowEffect, at->position(), transform().rotation());
            return PlayAbilitySound(snowSound);
        }
        case kFireBall:
            if (PredatorInput* in = input()) in->isFireBallAttack = true;
            StartCoroutine(LaunchFireBall());
            return PlayAbilitySound(fireBallSound);
    }
}

// The launch point is read after the delay, so the ball leaves from where the point is then. The
// button locks even when no ball could be created, and long before the gauge unlocks it after 2 s
// of draining and about 4 s of refilling.
eng::Routine StartElesticAttack::LaunchFireBall() {
    co_await eng::WaitForSeconds{kFireBallDelay};
    eng::GameObject* from = positionFireBall.Get();
    if (FireBall && from)
        NewFireBall =
            eng::Instantiate(FireBall, from->transform().position(), from->transform().rotation());
    if (UIManagerObject* ui = UIManagerObject::instance()) ui->LockAbilityButton(kFireBall, true);
}

// Called once the gauge is empty, so the refill runs without the effect. Fire, venom and air fire
// are only hidden for their next use, while the snow was created for this use and is destroyed.
void StartElesticAttack::EndEffect(int n) {
    auto hide = [](const eng::Ref<eng::GameObject>& fx) {
        if (eng::GameObject* go = fx.Get()) go->SetActive(false);
    };
    switch (n) {
        case kFire:
            return hide(FireEffect);
        case kVenom:
            return hide(VenomEffect);
        case kAirFire:
            return hide(AirFireEffect);
        case kSnow:
            if (eng::GameObject* go = NewSnowEffect.Get()) eng::Destroy(go);
            return;
        default:
            return;  // the fireball lives on by itself
    }
}

void StartElesticAttack::UpdateAbilityCount(int value) {
    int count = std::max(0, PrefsManager::GetAbilityStatus(value));
    if (UIManagerObject* ui = UIManagerObject::instance()) ui->UpdateAbilityCount(count, value);
}

// While an ability runs, its gauge falls from 1 to 0, is set to 0.01 and climbs back to 1, where
// the ability stops running. Fire at 0.01 with a frame of 0.1 s goes to 0.01 - 0.015 = -0.005,
// which starts the refill.
void StartElesticAttack::StepAbilityGauges() {
    float d = App().time().deltaTime();
    UIManagerObject* ui = UIManagerObject::instance();
    for (int n = 0; n < kAbilities; ++n) {
        const AbilitySlot& a = SlotOf(n);
        if (!(this->*a.running)) continue;
        float& g = this->*a.gauge;
        bool& refilling = this->*a.refilling;
        g += refilling ? d * kRefillRate : -d * a.drain;
        // Shown before the corrections below, so the display can get a value slightly under 0 or
        // over 1.
        if (ui) (ui->*a.showGauge)(g);
        // Reaching 1 counts only while refilling: a fresh gauge starts at 1, and a frame of zero
        // delta time would otherwise stop the ability at once.
        if (g <= 0) {
            refilling = true;
            g = kRefillStart;
            EndEffect(n);
        } else if (g >= 1 && refilling) {
            refilling = false;
            this->*a.running = false;
            g = 1;
            if (ui) ui->LockAbilityButton(n, false);
        }
    }
}

// Once the eating animation has played, the X-ray view stays: nothing turns it off in a
// level.
void StartElesticAttack::EnableXray() {
    LevelManger* lm = LevelManger::instance();
    if (!lm) return;
    if (eng::GameObject* rig = lm->freeLookCamera.Get())
        if (auto* cam = rig->GetComponent<OrbitFreeLookCamera>()) cam->isAutoRotate = true;
    if (eng::GameObject* xray = lm->xrayCam.Get()) xray->SetActive(true);
    if (eng::Animation* anim = eatingAnim.Get()) anim->Play();
    PlayAbilitySound(xraySound);
    eng::Renderer* mesh = lm->playerMesh.Get();
    if (!mesh) return;
    // When the shader is found, the mesh gets a grey tint with alpha 0.5; when it is not, the
    // level's transparentMat takes over, and with neither the mesh keeps its look.
    if (auto shader = eng::Shader::Find("Legacy Shaders/Transparent/Bumped Diffuse")) {
        eng::Material& m = mesh->material();
        m.SetShader(shader);
        m.color = {0.5f, 0.5f, 0.5f, 0.5f};
    } else if (lm->transparentMat) {
        mesh->SetSharedMaterial(lm->transparentMat);
    }
}
