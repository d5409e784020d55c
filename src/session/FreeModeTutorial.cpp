#include "session/FreeModeTutorial.h"

#include "platform/core/InstanceSlot.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/PrefsManager.h"
#include "session/UIManagerObject.h"

namespace {

void SetActive(const eng::Ref<eng::GameObject>& ref, bool on) {
    if (eng::GameObject* go = ref.Get()) go->SetActive(on);
}

void MoveUnder(const eng::Ref<eng::GameObject>& ref, eng::Transform* parent) {
    if (eng::GameObject* go = ref.Get(); go && parent) go->transform().SetParent(parent);
}

}  // namespace

FreeModeTutorial* FreeModeTutorial::instance() {
    return eng::InstanceSlot<FreeModeTutorial>::Get();
}

void FreeModeTutorial::Awake() {
    eng::InstanceSlot<FreeModeTutorial>::Set(this);
}

void FreeModeTutorial::StartTutorial() {
    if (UIManagerObject* ui = UIManagerObject::instance()) MoveUnder(ui->expBarBg, &transform());
}

void FreeModeTutorial::BtnExpOkay() {
    UIManagerObject* ui = UIManagerObject::instance();
    if (!ui) return;
    MoveUnder(ui->expBarBg, transform().parent());
    SetActive(expPopUp, false);
    SetActive(handPointer, false);
    SetActive(ui->questAlert, true);
    MoveUnder(ui->questBtn, &transform());
    SetActive(questHandPointer, true);
    SetActive(questpopUp, true);
}

// Both lifted widgets go back under the overlay's parent. The experience bar is lifted
// again by every creature eaten while the tutorial runs, also after its explanation was
// read: left in the overlay it would vanish with it for the rest of the session.
void FreeModeTutorial::PutWidgetsBack() {
    UIManagerObject* ui = UIManagerObject::instance();
    if (!ui) return;
    MoveUnder(ui->expBarBg, transform().parent());
    MoveUnder(ui->questBtn, transform().parent());
}

void FreeModeTutorial::QuestPanelShown() {
    UIManagerObject* ui = UIManagerObject::instance();
    if (!ui) return;
    PutWidgetsBack();
    SetActive(expPopUp, false);
    SetActive(handPointer, false);
    SetActive(questHandPointer, false);
    SetActive(questpopUp, false);
    if (!ui->currentQuestsUi.empty()) {
        QuestDetails& slot = ui->currentQuestsUi[0];
        if (eng::Text* t = slot.enemyCount.Get()) t->SetText("1 / 1");
        if (eng::Image* fill = slot.fillImage.Get()) fill->SetFillAmount(1);
        if (eng::Button* b = slot.claimbtn.Get()) b->SetInteractable(true);
    }
    DrawTutorialCreature();
    SetActive(claimHandPointer, true);
    SetActive(questCloseBtn, false);
    gameObject().SetActive(false);
}

// Slot 0 names the creature that was eaten, for the four kinds it has pictures of; any other
// creature leaves the tutorial quest's own picture and text.
void FreeModeTutorial::DrawTutorialCreature() {
    UIManagerObject* ui = UIManagerObject::instance();
    if (!ui || !ui->tutorialAi || ui->currentQuestsUi.empty()) return;
    struct {
        QuestAnimal kind;
        const std::string* sprite;
        const char* text;
    } kinds[] = {{QuestAnimal::Human, &human, "Eat 1 Human"},
                 {QuestAnimal::Chicken, &hen, "Eat 1 Hen"},
                 {QuestAnimal::Rabbit, &rabbit, "Eat 1 Rabbit"},
                 {QuestAnimal::Duck, &duck, "Eat 1 Duck"}};
    QuestDetails& slot = ui->currentQuestsUi[0];
    for (const auto& k : kinds) {
        if (!(*ui->tutorialAi)[k.kind]) continue;
        if (eng::Image* img = slot.enemyImage.Get()) img->SetSprite(*k.sprite);
        if (eng::Text* t = slot.infoText.Get()) t->SetText(k.text);
        return;
    }
}

void FreeModeTutorial::CompleteTutorial() {
    PrefsManager::FreeModeTutorialDone(1);
    SetActive(claimHandPointer, false);
    SetActive(questCloseBtn, true);
}

void FreeModeTutorial::SkipTutorial() {
    PutWidgetsBack();
    for (const auto* ref :
         {&handPointer, &questHandPointer, &claimHandPointer, &expPopUp, &questpopUp})
        SetActive(*ref, false);
    SetActive(questCloseBtn, true);
    PrefsManager::FreeModeTutorialDone(1);
    if (UIManagerObject* ui = UIManagerObject::instance()) {
        ui->UpdateQuestUi(0);  // the slot the tutorial quest held
        ui->SetQuestUi();
    }
    gameObject().SetActive(false);
}
