/*
 * Adds game reactions to the package's animal: damage can fail the level, life changes reach the
 * health bar, and animation ids are remapped.
 */
#include "gameplay/PredatorAnimal.h"

#include "gameplay/GameModes.h"
#include "platform/core/Application.h"
#include "session/UIManagerObject.h"

void PredatorAnimal::Damage(float amount, eng::Vec3 direction) {
    // Read before the base class applies the hit, so only the blow that turns alive into dead asks
    // for the fail screen; hits on a dead animal do not ask again.
    bool wasDead = death();
    eng::AnimalController::Damage(amount, direction);
    if (wasDead || !death()) return;
    if (UIManagerObject* ui = UIManagerObject::instance())
        ui->ShowLevelFailAfter(3, kKilledFailText);
}

void PredatorAnimal::OnLifeChanged() {
    if (UIManagerObject* ui = UIManagerObject::instance()) ui->UpdateHealthBar(life / 100);
}

int PredatorAnimal::DestructionId(int id) {
    // In destruction mode id 2 becomes 3 for attacks and actions alike; other ids, and 2 in other
    // modes, pass unchanged.
    return id == 2 && gamemode::IsDestruction() ? 3 : id;
}

int PredatorAnimal::ResolveAttackId(int id) {
    return DestructionId(id);
}

int PredatorAnimal::ResolveActionId(int id) {
    return DestructionId(id);
}
