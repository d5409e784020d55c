/*
 * Runs a prize wheel whose result is fixed before it moves. A free spin or a watched video leads
 * to TurnWheel, which draws a key and sets the final angle; Update then eases the wheel there over
 * kSpinSeconds. At the stop the resting angle is turned back into a table row, the prize is
 * awarded, and RewardCoins shows it after a pause. Since the angle is the only link between draw
 * and award, the keys must stay whole degrees and distinct modulo 360.
 */
#include "menus/SpinWheelManager.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "ads/firebasecall.h"
#include "menus/VideoRequest.h"
#include "platform/anim/Animation.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/InstanceSlot.h"
#include "platform/core/Transform.h"
#include "platform/time/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "profile/PrefsManager.h"

namespace {

// Smootherstep: zero speed at both ends, fastest half way.
float Ease(float d) {
    // Progress for a time share d: 0.25 gives about 0.10, 0.5 gives 0.5 and 1 gives exactly 1, so
    // the last frame lands on the final angle.
    float e = d * d * d * (d * (6 * d - 15) + 10);
    return std::clamp(e, 0.0f, 1.0f);
}

}  // namespace

SpinWheelManager* SpinWheelManager::instance() {
    return eng::InstanceSlot<SpinWheelManager>::Get();
}

int SpinWheelManager::FirstTimeSpin() {
    return PrefsManager::Get(PrefsManager::FirstTimeSpin);
}

void SpinWheelManager::FirstTimeSpin(int value) {
    prizes::StoreFreeTurn(PrefsManager::FirstTimeSpin, value);
}

void SpinWheelManager::Awake() {
    eng::InstanceSlot<SpinWheelManager>::Set(this);
    if (eng::GameObject* b = freeSpinBtn.Get()) b->SetActive(FirstTimeSpin() == 0);
    SetAngle(_startAngle);
}

void SpinWheelManager::FreeSpinFn() {
    // The free turn is stored as used before the wheel moves, so leaving in the middle of the spin
    // does not bring it back.
    FirstTimeSpin(1);
    if (eng::GameObject* b = freeSpinBtn.Get()) b->SetActive(false);
    TurnWheel();
}

void SpinWheelManager::WatchVideo() {
    video::Request(kVideoCode, "SpinWheel");
}

void SpinWheelManager::GiveReward() {
    TurnWheel();
    firebasecall::Event("Rewarded_AD", "SpinWheel", "Shown");
}

int SpinWheelManager::Probability() {
    return prizes::DrawKey(App().random(), kPrizes);
}

void SpinWheelManager::TurnWheel() {
    _currentLerpRotationTime = 0;
    int x = Probability();
    _isStarted = true;
    // Negative angles turn the wheel clockwise. The target is absolute, not relative to the
    // resting angle: x = 60 gives -1860, which from a rest at -300 is a sweep of 1560 degrees.
    _finalAngle = -(static_cast<float>(x) + kFullTurns);
}

void SpinWheelManager::Update() {
    if (!_isStarted) return;
    SetButtons(false);
    _currentLerpRotationTime += App().time().deltaTime();
    bool done = _currentLerpRotationTime > kSpinSeconds;
    // Cutting the time to the full duration makes d exactly 1 on the last step, however long the
    // frame was.
    if (done) _currentLerpRotationTime = kSpinSeconds;
    float d = _currentLerpRotationTime / kSpinSeconds;
    SetAngle(_startAngle + (_finalAngle - _startAngle) * Ease(d));
    if (!done) return;
    _isStarted = false;
    // Drops the full turns but keeps the sign: -1860 becomes -60, and -2160 becomes zero. The
    // result is both the angle SectorAt looks up and the start of the next spin.
    _startAngle = std::fmod(_finalAngle, 360.0f);
    GiveAwardByAngle();
}

int SpinWheelManager::SectorAt(float degrees) {
    int whole = static_cast<int>(degrees);
    // Keys are reduced like the resting angle, so 360 matches 0 and 60 matches -60. Positive
    // angles and those between sectors match no row.
    for (size_t i = 0; i < kPrizes.size(); ++i)
        if (-(kPrizes[i].key % 360) == whole) return static_cast<int>(i);
    return -1;
}

void SpinWheelManager::GiveAwardByAngle() {
    int sector = SectorAt(_startAngle);
    if (sector < 0) return;
    const prizes::Prize& prize = kPrizes[static_cast<size_t>(sector)].prize;
    spdlog::info("spin wheel: stopped at {} degrees, prize {}", static_cast<int>(_startAngle),
                 prizes::Describe(prize));
    // Award runs here, before the routine's wait; only the panel and the buttons are held back.
    StartCoroutine(RewardCoins(prizes::Award(prize, isPlayer, isGlasses, isNeckband)));
    if (static_cast<size_t>(sector) < rewardImages.size())
        if (eng::Animation* a = rewardImages[static_cast<size_t>(sector)].Get()) a->Play();
}

eng::Routine SpinWheelManager::RewardCoins(int awardCoins) {
    co_await eng::WaitForRealSeconds{1};
    SetButtons(true);
    prizePanel.Pay(isPlayer, isGlasses, isNeckband, awardCoins);
}

void SpinWheelManager::SetButtons(bool on) {
    if (eng::Button* b = closeBtn.Get()) b->SetInteractable(on);
    eng::Button* video = videoButton.Get();
    if (!video) return;
    video->SetInteractable(on);
    // Half transparent while the wheel turns; the button keeps its own colour.
    if (eng::Graphic* g = video->targetGraphic()) {
        eng::Color c = g->color();
        c.a = on ? 1.0f : 0.5f;
        g->SetColor(c);
    }
}

void SpinWheelManager::SetAngle(float degrees) {
    angle_ = degrees;
    if (eng::GameObject* c = Circle.Get()) c->transform().SetLocalEulerAngles({0, 0, degrees});
}
