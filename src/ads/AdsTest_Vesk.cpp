/*
 * Each panel button switches one panel on and the other off, so the two swap places; a reference
 * that yields no object is skipped.
 */
#include "ads/AdsTest_Vesk.h"

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"

namespace {

void Show(const eng::Ref<eng::GameObject>& panel, bool on) {
    if (eng::GameObject* p = panel.Get()) p->SetActive(on);
}

}  // namespace

void AdsTest_Vesk::BtnMainMenu() {
    Show(MainMenuPannel, true);
    Show(selectionPannel, false);
}

void AdsTest_Vesk::BtnSelection() {
    Show(MainMenuPannel, false);
    Show(selectionPannel, true);
}

void AdsTest_Vesk::BtnGamePlay() {
    App().scenes().LoadScene("GamePlay");
}
