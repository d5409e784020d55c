// The crocodile's stick, hunger, low-health warning, swim wake and run stamina.
#include <cmath>

#include "gameplay/PredatorInput.h"
#include "gameplay/StartElesticAttack.h"
#include "platform/anim/Animator.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/packages/AnimalController.h"
#include "platform/packages/Vibration.h"
#include "profile/PrefsManager.h"
#include "session/UIManagerObject.h"

namespace {
constexpr float kLowHealth = 25;
constexpr float kRunDrainPerSecond = 2;
constexpr float kRecoverPerSecond = 8;

bool Chewing(const eng::AnimalController& a) {
    eng::Animator* an = a.gameObject().GetComponentInChildren<eng::Animator>(true);
    return an && an->HasParameter("LongBite") && an->GetBool("LongBite");
}
}  // namespace

// The order matters. Starve sees the raw stick, so steering while chewing still costs life; death
// and chewing then clear h before SwimWake uses it. With alwaysForward v is 1, so the crocodile
// counts as moving every frame.
void PredatorInput::ReadStick(eng::AnimalController& a) {
    h = Axis(horizontalAxis);
    v = a.alwaysForward ? 1.0f : Axis(verticalAxis);
    Starve(a);
    if (Isdead) h = 0;
    WarnLowHealth(a);
    if (Chewing(a)) h = 0;
    SwimWake(a);
    UpdateStamina(a);
}

// At 0.5 a second, 100 life lasts 200 s of movement. Level 1 is exempt: it starts with life 1,
// which at its rate of 0.1 would be gone after 10 s.
void PredatorInput::Starve(eng::AnimalController& a) {
    bool moving = h != 0 || v != 0;
    if (Isdead || !moving || PrefsManager::GetCurrentLevel() == 1) return;
    a.life -= healthMultiplaxer * App().time().deltaTime();
    UIManagerObject* ui = UIManagerObject::instance();
    if (ui) ui->UpdateHealthBar(a.life / 100);
    if (a.life > 0) return;
    Isdead = true;
    a.Kill();
    h = 0;
    if (ui) ui->ShowLevelFailAfter(2, kHungerFailText);
}

// The warning is given once, as this class never clears isSingleCalled. Rising above 25 hides it;
// at exactly 25 nothing changes.
void PredatorInput::WarnLowHealth(const eng::AnimalController& a) {
    UIManagerObject* ui = UIManagerObject::instance();
    if (a.life < kLowHealth && !isSingleCalled && PrefsManager::GetCurrentLevel() != 1) {
        isSingleCalled = true;
        if (ui) ui->WarningHealth(true);
        eng::Vibration::Get().Vibrate(eng::VibrationStyle::Heavy);
    } else if (a.life > kLowHealth) {
        if (ui) ui->WarningHealth(false);
    }
}

void PredatorInput::SwimWake(eng::AnimalController& a) {
    StartElesticAttack* p = predator();
    a.footstepEffects = !a.swimming();
    if (!a.swimming()) {
        if (p) p->swimSpeed(vaxis, false);
        return;
    }
    haxis = h;
    vaxis = v;
    // The sideways strength takes the sign of v, and the larger value drives the wake: h = -0.6, v
    // = 0.4 gives s = 0.6 and passes 0.6; h = 0.2, v = 0.9 passes 0.9.
    float s = std::fabs(h);
    if (v < 0) s = -s;
    if (h < 0 || v < 0) haxis = s;
    if (!p) return;
    if (s > v)
        p->swimSpeed(haxis, true);
    else
        p->swimSpeed(vaxis, true);
}

// A full bar lasts about 49.5 s of running before it drops below 1 and forces the walk gait.
// Running with v at 0.5 or less recovers stamina.
void PredatorInput::UpdateStamina(eng::AnimalController& a) {
    float dt = App().time().deltaTime();
    UIManagerObject* ui = UIManagerObject::instance();
    if (a.gait() == eng::AnimalController::Gait::Run && v > 0.5f) {
        staminaAmount -= kRunDrainPerSecond * dt;
        if (ui) ui->UpdateStaminAmount(staminaAmount / 100);
        if (staminaAmount < 1) {
            SetRunGait(a, false);
            isrun = false;
            if (ui) ui->RunSpriteSet(false);
        }
    } else if (staminaAmount < 100) {
        staminaAmount += kRecoverPerSecond * dt;
        if (ui) ui->UpdateStaminAmount(staminaAmount / 100);
    }
}
