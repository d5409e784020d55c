/*
 * Sorts a racer's trigger contacts by tag: the finish stops the stopwatch on this object, while a
 * boost is switched off and answered with its effect.
 */
#include "gameplay/OpponentTrigger.h"

#include <spdlog/spdlog.h>

#include "gameplay/CounterUp.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"

void OpponentTrigger::OnTriggerEnter(eng::Collider& other) {
    eng::GameObject& go = other.gameObject();
    // IsOnce starts true and is cleared by the first crossing, so later ones cannot touch the
    // stopwatch.
    if (go.CompareTag("Finish") && IsOnce) {
        IsOnce = false;
        if (auto* watch = GetComponent<CounterUp>()) watch->stopTimer = true;
    }
    if (go.CompareTag("blueNos")) {
        go.SetActive(false);
        Burst(blueNos);
    }
    if (go.CompareTag("yellowNos")) {
        go.SetActive(false);
        Burst(yellowNos);
        spdlog::info("{} {}", gameObject().name(), go.name());
    }
}

void OpponentTrigger::Burst(const eng::Ref<eng::GameObject>& effect) {
    eng::GameObject* fx = effect.Get();
    if (!fx) return;
    // The effect object is activated before Play, because a particle system on an inactive object
    // would not be seen.
    fx->SetActive(true);
    if (auto* particles = fx->GetComponent<eng::ParticleSystem>()) particles->Play();
}
