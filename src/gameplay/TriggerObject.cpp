/*
 * Turns trigger contacts into level results, coins and vanishing pick-ups, and offers switches for
 * other scene objects to call. OnTriggerEnter chooses the reaction by the touched object's tag and
 * passes the larger ones to private handlers, which schedule their later steps with Invoke. Start
 * fills the list of audio sources that SoundHangler works on.
 */
#include "gameplay/TriggerObject.h"

#include <spdlog/spdlog.h>

#include "gameplay/LevelManger.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "session/UIManagerObject.h"

namespace {

void SetActive(const eng::Ref<eng::GameObject>& ref, bool on) {
    if (eng::GameObject* go = ref.Get()) go->SetActive(on);
}

}  // namespace

void TriggerObject::Start() {
    allAudioSource.clear();
    for (eng::AudioSource* a : gameObject().GetComponentsInChildren<eng::AudioSource>(true))
        allAudioSource.push_back(a);
}

// IsOnce guards only the two level results; coins and boosts still react after one of them.
void TriggerObject::OnTriggerEnter(eng::Collider& other) {
    eng::GameObject& go = other.gameObject();
    if (go.CompareTag("Finish") && IsOnce) Finish();
    if (go.CompareTag("Failed") && IsOnce) Failed();
    if (go.CompareTag("coin")) Coin(go);
    if (go.CompareTag("blueNos") || go.CompareTag("yellowNos")) go.SetActive(false);
}

void TriggerObject::Finish() {
    IsOnce = false;
    if (LevelManger* lm = LevelManger::instance()) lm->CallLevelComplete();
}

// The object stays active for the 2 s before the fail screen is due, then switches itself off.
void TriggerObject::Failed() {
    IsOnce = false;
    isStop = true;
    Invoke(&TriggerObject::Deactivate, kFailDelay);
    if (UIManagerObject* ui = UIManagerObject::instance())
        ui->ShowLevelFailAfter(kFailDelay, kCrashedText);
}

void TriggerObject::Deactivate() {
    gameObject().SetActive(false);
}

// Every collider of the crocodile reports the coin, so the same coin can arrive several
// times in one step; the predator's own coin reaction may already have switched it off.
bool TriggerObject::FirstReportThisStep(const eng::GameObject& coin) {
    // The step time is copied, not recalculated, so an exact comparison tells whether this is
    // still the same physics step. A new step empties the list of coins.
    double step = eng::Application::Current().time().fixedTime;
    if (step != reportedStep_) {
        reportedStep_ = step;
        reportedThisStep_.clear();
    }
    // If one coin arrives through three colliders, the first report is stored and the other two
    // are refused. Two different coins in the same step both count, which gives 20 coins.
    for (eng::ObjectId id : reportedThisStep_)
        if (id == coin.Id()) return false;
    reportedThisStep_.push_back(coin.Id());
    return true;
}

void TriggerObject::Coin(eng::GameObject& coin) {
    // This check has to come first: whether the coin is still active says nothing about whether it
    // was paid, so the recorded id decides.
    if (!FirstReportThisStep(coin)) return;
    coin.SetActive(false);
    if (eng::GameObject* fx = coinEffect.Get()) {
        fx->SetActive(true);
        if (auto* particles = fx->GetComponent<eng::ParticleSystem>()) particles->Play();
        if (auto* sound = fx->GetComponent<eng::AudioSource>()) sound->Play();
    }
    if (LevelManger* lm = LevelManger::instance()) lm->AddCoins(kCoinValue);
    Invoke(&TriggerObject::OffCoinEffect, kCoinEffectSeconds);
}

void TriggerObject::OffCoinEffect() {
    SetActive(coinEffect, false);
}

// With three props, numbers 0 to 2 are accepted; -1 and 3 are logged and leave backHardel as it
// was too.
void TriggerObject::SwitchVehicle(int value, bool on) {
    // A binding with a number the level has no vehicle for is a content slip: leave all alone.
    if (value < 0 || static_cast<size_t>(value) >= props.size()) {
        spdlog::warn("{}: no vehicle {} among {}", gameObject().name(), value, props.size());
        return;
    }
    SetActive(props[static_cast<size_t>(value)], on);
    SetActive(backHardel, on);
}

void TriggerObject::MakeVehicleActive(int value) {
    SwitchVehicle(value, true);
}

void TriggerObject::MakeVehicleUnActive(int value) {
    SwitchVehicle(value, false);
}

void TriggerObject::OffLapObject() {
    SetActive(lapobject, false);
}

// Acts on the objects that hold the sources, not on the sound alone. If this object has a source
// itself, state 0 switches it off as well. The list includes sources that were inactive at start,
// so another state can switch those on.
void TriggerObject::SoundHangler(int state) {
    for (const eng::Ref<eng::AudioSource>& a : allAudioSource)
        if (eng::AudioSource* source = a.Get()) source->gameObject().SetActive(state != 0);
}

void TriggerObject::OffAllSoubnds() {
    gameObject().SetActive(false);
}
