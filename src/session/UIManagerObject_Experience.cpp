// Free-mode experience: points for every creature eaten or killed, stored in the profile at
// once; a level needs level x expDifference points, the surplus carries over, and a level-up
// shows its panel after a wall-clock wait.
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "ads/AdsManagerSlot.h"
#include "gameplay/LevelManger.h"
#include "gameplay/StartElesticAttack.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/PrefsManager.h"
#include "session/FreeModeTutorial.h"
#include "session/UIManagerObject.h"

namespace {

constexpr int kLevelUpWaitMilliseconds = 2000;
constexpr float kPopUpSeconds = 1;

void SetActive(const eng::Ref<eng::GameObject>& ref, bool on) {
    if (eng::GameObject* go = ref.Get()) go->SetActive(on);
}

eng::GameObject* LevelUpEffect() {
    LevelManger* lm = LevelManger::instance();
    eng::GameObject* player = lm ? lm->selectPlayer.Get() : nullptr;
    auto* predator = player ? player->GetComponent<StartElesticAttack>() : nullptr;
    return predator ? predator->CompleteEffect.Get() : nullptr;
}

// The panel shows after the wait whatever pauses meanwhile; the wait belongs to the scene, so
// the controller is looked at again after it.
eng::Routine ShowLevelUpPanel(eng::Ref<UIManagerObject> ui) {
    co_await eng::Delay{kLevelUpWaitMilliseconds};
    UIManagerObject* self = ui.Get();
    if (!self) co_return;
    if (AdvertCalls* ads = AdsManagerSlot::Get()) ads->HideBanner();
    SetActive(self->levelUpCongrats, true);
    if (eng::GameObject* fx = LevelUpEffect()) fx->SetActive(false);
    SetActive(self->awesomeText, false);
}

}  // namespace

void UIManagerObject::AddExperience(int exp) {
    if (PrefsManager::FreeModeTutorialDone() == 0) {
        SetActive(freeModeTutorialObj, true);
        if (FreeModeTutorial* tutorial = FreeModeTutorial::instance()) tutorial->StartTutorial();
    }
    PrefsManager::CurrentExperience(PrefsManager::CurrentExperience() + exp);
    if (LevelManger* lm = LevelManger::instance()) lm->AnimalKilledInFreeMode();
    StartCoroutine(ExpAnim(exp));
    spdlog::info("experience +{}: {} / {} at level {}", exp, PrefsManager::CurrentExperience(),
                 PrefsManager::ExpLevelNo() * expDifference, PrefsManager::ExpLevelNo());
    if (PrefsManager::CurrentExperience() >= PrefsManager::ExpLevelNo() * expDifference) LevelUp();
}

eng::Routine UIManagerObject::ExpAnim(int exp) {
    eng::Text* pop = expAnimText.Get();
    if (!pop) co_return;
    pop->SetText("+" + std::to_string(exp));
    pop->gameObject().SetActive(true);
    eng::Ref<eng::Text> ref = pop;
    co_await eng::WaitForSeconds{kPopUpSeconds};
    if (eng::Text* t = ref.Get()) t->gameObject().SetActive(false);
}

// The threshold is read now, before the wait: a second AddExperience during the wait is
// compared with the new level's threshold.
void UIManagerObject::LevelUp() {
    PrefsManager::CurrentExperience(PrefsManager::CurrentExperience() -
                                    PrefsManager::ExpLevelNo() * expDifference);
    int level = PrefsManager::ExpLevelNo() + 1;
    PrefsManager::ExpLevelNo(level);
    spdlog::info("experience level {} ({} points carried over)", level,
                 PrefsManager::CurrentExperience());
    if (eng::GameObject* fx = LevelUpEffect()) fx->SetActive(true);
    SetActive(awesomeText, true);
    if (eng::Text* t = congratsLevelNo.Get()) t->SetText(std::to_string(level));
    if (eng::Text* t = congratsNextExp.Get())
        t->SetText(fmt::format("Hint: Get {} experience points for your next level up!",
                               level * expDifference));
    gameObject().scene().RunTask(ShowLevelUpPanel(this));
}

void UIManagerObject::LevelUpOk() {
    SetActive(levelUpCongrats, false);
    if (AdvertCalls* ads = AdsManagerSlot::Get()) ads->ShowBanner();
}

void UIManagerObject::UpdateExperienceBar() {
    SetActive(expBarBg, true);
    int level = PrefsManager::ExpLevelNo();
    int current = PrefsManager::CurrentExperience();
    int needed = level * expDifference;
    if (eng::Text* t = expLevelNo.Get()) t->SetText(std::to_string(level));
    if (eng::Text* t = expText.Get()) t->SetText(fmt::format("{} / {}", current, needed));
    if (eng::Image* fill = expBarFill.Get())
        fill->SetFillAmount(needed > 0 ? static_cast<float>(current) / static_cast<float>(needed)
                                       : 0.0f);
}
