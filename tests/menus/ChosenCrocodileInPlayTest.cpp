// The play scene places the crocodile chosen in the menus: its skin and its stats.
#include <gtest/gtest.h>

#include "gameplay/LevelManger.h"
#include "gameplay/PredatorAnimal.h"
#include "menus/CrocodileCatalog.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "profile/PrefsManager.h"
#include "scenes/GameBoot.h"
#include "scenes/art/CrocodileSkins.h"

namespace {

// Plain values copied off the placed player, because PlayWith's Application, and the scene with
// it, is gone once it returns.
struct Placed {
    float run, swim, bite, defense;
    bool wearsSkin;
};

// Stores mode, level and crocodile before the scene is loaded, so the choice is already in the
// profile when GamePlay starts. Each call has its own Application, so two crocodiles can be
// compared without sharing a scene.
Placed PlayWith(int crocodile) {
    eng::Application app;
    RegisterGameScenes(app.scenes());
    PrefsManager::SetGameMode("challange");
    PrefsManager::SetCurrentLevel(2);
    PrefsManager::SetSelectedPlayerValue(crocodile);
    app.scenes().LoadSceneNow(app.scenes().BuildIndexOf("GamePlay"));
    app.Step();
    eng::GameObject* player = LevelManger::instance()->Players[0].Get();
    auto* animal = player->GetComponent<PredatorAnimal>();
    int skin = CrocodileCatalog::Current().At(crocodile).skin;
    const CrocodileSkin& look = CrocodileSkins()[static_cast<size_t>(skin)];
    bool wears = false;
    // One renderer on the player or its children whose shared material equals the skin's body
    // material is enough.
    for (auto* r : player->GetComponentsInChildren<eng::MeshRenderer>())
        wears = wears || r->sharedMaterial() == look.body;
    return {animal->runSpeed, animal->swimSpeed, animal->attackStrength, animal->defense, wears};
}

TEST(ChosenCrocodile, PlaysWithTheSkinAndTheStatsItsBarsShowed) {
    Placed plain = PlayWith(0);
    Placed best = PlayWith(13);  // the fastest, strongest crocodile of the list
    EXPECT_TRUE(plain.wearsSkin);
    EXPECT_TRUE(best.wearsSkin);
    // Speed, swimming and bite need a lead of more than a tenth: a plain run of 10 would call for
    // more than 11. Defense only has to be higher.
    EXPECT_GT(best.run, plain.run * 1.1f);
    EXPECT_GT(best.swim, plain.swim * 1.1f);
    EXPECT_GT(best.bite, plain.bite * 1.1f);
    EXPECT_GT(best.defense, plain.defense);
}

}  // namespace
