#include "scenes/RewardHandlers.h"

#include <functional>

#include "ads/Data_Vesk.h"
#include "ads/RewardCodes.h"
#include "gameplay/LevelManger.h"
#include "gameplay/PredatorInput.h"
#include "gameplay/StartElesticAttack.h"
#include "menus/CharacterSelectionManager.h"
#include "menus/DailyRewardPanel.h"
#include "menus/LevelSelecionHandler.h"
#include "menus/LotteryManager.h"
#include "menus/MainMenuManager.h"
#include "menus/SpinWheelManager.h"
#include "menus/StoreScript.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/packages/AnimalController.h"
#include "platform/packages/MaterialChanger.h"
#include "profile/PrefsManager.h"
#include "session/LevelCompleteScript.h"
#include "session/MoneyCounterAdd.h"
#include "session/UIManagerObject.h"

namespace {

eng::GameObject* SelectedPlayer() {
    LevelManger* lm = LevelManger::instance();
    return lm ? lm->selectPlayer.Get() : nullptr;
}

// Code 7: the continue offer refills life and resets the low-health warning, then closes the
// continue and fail panels so that play goes on (only a paid video closes them).
void RefillLife() {
    eng::GameObject* player = SelectedPlayer();
    if (!player) return;
    if (auto* animal = player->GetComponentInChildren<eng::AnimalController>()) animal->life = 100;
    if (UIManagerObject* ui = UIManagerObject::instance()) {
        ui->UpdateHealthBar(1.0f);
        ui->WarningHealth(false);
    }
    if (auto* input = player->GetComponentInChildren<PredatorInput>())
        input->isSingleCalled = false;
    if (UIManagerObject* ui = UIManagerObject::instance()) {
        ui->HideContinue();
        ui->Reset();
    }
}

// The first component of type T on any object of the current scene, active or not.
template <class T>
T* FindInScene() {
    eng::Scene* scene = eng::Application::Current().scenes().activeScene();
    if (!scene) return nullptr;
    for (const auto& go : scene->objects())
        if (T* c = go->GetComponent<T>()) return c;
    return nullptr;
}

// Code 8: the crocodile takes the skin of the animal tried in the zone.
void CallBackFromVideo(int id) {
    auto* switcher = FindInScene<eng::MaterialChanger>();
    if (!switcher) return;
    if (LevelManger* lm = LevelManger::instance()) lm->EnableFreeModeEnemy(id);
    switcher->SetAllItems(id);
    eng::GameObject* player = SelectedPlayer();
    auto* attack = player ? player->GetComponentInChildren<StartElesticAttack>() : nullptr;
    if (eng::GameObject* b = attack ? attack->VideoButton.Get() : nullptr) b->SetActive(false);
}

// Code 14: the main menu's gift when the menu is loaded, else the play scene's; never both.
void GiveGift() {
    if (MainMenuManager* menu = MainMenuManager::instance())
        menu->GiveGiftAfterVideo();
    else if (UIManagerObject* ui = UIManagerObject::instance())
        ui->GiveGiftAfterVideo();
}

// Runs `op` on the live instance of T, if the loaded scene has one.
template <class T>
std::function<void()> OnInstance(void (T::*op)()) {
    return [op] {
        if (T* t = T::instance()) (t->*op)();
    };
}

// Codes 24 to 28: the ability's charges are refilled, then the ability is pressed again on the
// crocodile in play (it starts at once and spends one of them).
constexpr int kVideoCharges = 3;
std::function<void()> RefillAbility(StartElesticAttack::Ability n,
                                    void (StartElesticAttack::*press)()) {
    return [n, press] {
        PrefsManager::SetAbalityStatus(n, kVideoCharges);
        eng::GameObject* player = SelectedPlayer();
        if (auto* attack = player ? player->GetComponentInChildren<StartElesticAttack>() : nullptr)
            (attack->*press)();
    };
}

// Code 5: the level-complete reward times the multiplier under the pin.
void MultiplyReward() {
    if (auto* counter = FindInScene<MoneyCounterAdd>()) counter->DoubleReward();
}

}  // namespace

void InstallRewardHandlers() {
    using S = StartElesticAttack;
    Data_Vesk::SetRewardHandlers({
        {reward::LevelMultiplier, MultiplyReward},
        {reward::Continue, RefillLife},
        {reward::TryAnimal, [] { CallBackFromVideo(Data_Vesk::ID()); }},
        {reward::Gift, GiveGift},
        {reward::UnlockNextLevel, OnInstance(&LevelSelecionHandler::UnlockLevelonVideo)},
        {reward::TryCrocodile, OnInstance(&CharacterSelectionManager::TryAnimal)},
        {reward::TempLevel, OnInstance(&LevelSelecionHandler::UnlockTempLevelOnVideo)},
        {reward::DailyReward2x, OnInstance(&DailyRewardPanel::Give2xRewardAfterVideo)},
        {reward::FreeModeUnlock, OnInstance(&LevelSelecionHandler::UnlockFreeModeAfterVideo)},
        {reward::CrocodileVideoCount,
         OnInstance(&CharacterSelectionManager::CheckCharacterCountAfterVideo)},
        {reward::FireAbility, RefillAbility(S::kFire, &S::PlayFireEffect),
         "Rewarded_FireEffect_Done"},
        {reward::SnowAbility, RefillAbility(S::kSnow, &S::PlaySnowEffect),
         "Rewarded_SnowEffect_Done"},
        {reward::FireballAbility, RefillAbility(S::kFireBall, &S::FireBallEffect),
         "Rewarded_Fireball_Done"},
        {reward::VenomAbility, RefillAbility(S::kVenom, &S::PlayVenomEffect),
         "Rewarded_VenomEffect_Done"},
        {reward::AirFireAbility, RefillAbility(S::kAirFire, &S::PlayAirFireEffect),
         "Rewarded_TronadoEffect_Done"},
        {reward::Glasses, OnInstance(&CharacterSelectionManager::UnlockGlassesAfterVideo)},
        {reward::Neckband, OnInstance(&CharacterSelectionManager::UnlockNeckBandAfterVideo)},
        {reward::BoostCroco,
         [] {
             if (auto* l = LevelCompleteScript::instance()) l->CheckCrocoFill(true);
         },
         "Rewarded_ADBoost_CrocoShown"},
        {reward::ClaimCroco, OnInstance(&LevelCompleteScript::ClaimCrocoAfterVideo)},
        {reward::ClaimGlasses, OnInstance(&LevelCompleteScript::ClaimGlassesAfterVideo)},
        {reward::ClaimNeckband, OnInstance(&LevelCompleteScript::ClaimNeckbandAfterVideo)},
        {reward::OpenWorldUnlock, OnInstance(&LevelSelecionHandler::unlockFreeModeOnVideo),
         "OpenWorldMode_UnlockOnVideo"},
        {reward::StoreSlot, OnInstance(&StoreScript::WatchStatus)},
        {reward::SpinWheel, OnInstance(&SpinWheelManager::GiveReward)},
        {reward::Lottery, OnInstance(&LotteryManager::SpinLottery)},
    });
}
