/*
 * Hides the listed objects while the cut scene is on and shows them when it goes off. ExplodeProps
 * starts the attack and hands the blast to a scene task with its own copy of the prop list, so the
 * task needs nothing from this component afterwards.
 */
#include "gameplay/DestructionCutSceneScript.h"

#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/packages/MeshExploder.h"

namespace {

// A scene task: the cut scene may be switched off before the second is over.
eng::Routine ExplodeLater(std::vector<eng::Ref<eng::GameObject>> objects) {
    co_await eng::Delay{1000};
    for (const auto& ref : objects)
        if (eng::GameObject* go = ref.Get()) eng::MeshExploder::Explode(*go);
}

}  // namespace

void DestructionCutSceneScript::OnEnable() {
    ShowThings(false);
}

void DestructionCutSceneScript::OnDisable() {
    // Switches every listed object on, whatever its state was before the cut scene.
    ShowThings(true);
}

void DestructionCutSceneScript::ShowThings(bool on) {
    for (const auto& ref : thingsToTurnOff)
        if (eng::GameObject* go = ref.Get()) go->SetActive(on);
}

void DestructionCutSceneScript::ExplodeProps() {
    if (eng::Animator* a = character.Get()) a->SetBool("attack", true);
    gameObject().scene().RunTask(ExplodeLater(explosionObjects));
}

void DestructionCutSceneScript::TurnOffCutScene() {
    gameObject().SetActive(false);
}
