#include "gameplay/PredatorAnimal.h"

#include <algorithm>

#include "gameplay/GameModes.h"
#include "platform/core/Application.h"
#include "session/UIManagerObject.h"

void PredatorAnimal::Damage(float amount, eng::Vec3 direction) {
    bool wasDead = death();
    eng::AnimalController::Damage(amount, direction);
    if (wasDead || !death()) return;
    if (UIManagerObject* ui = UIManagerObject::instance())
        ui->ShowLevelFailAfter(3, kKilledFailText);
}

void PredatorAnimal::OnLifeChanged() {
    if (UIManagerObject* ui = UIManagerObject::instance()) ui->UpdateHealthBar(life / 100);
}

int PredatorAnimal::ResolveAttackId(int requested) {
    if (!gamemode::IsDestruction()) return requested;
    // The random pick is made here so that its result is swapped too.
    int id = requested == -1 ? App().random().Range(1, std::max(1, attackCount) + 1) : requested;
    return id == 2 ? 3 : id;
}
