/*
 * Dresses the crocodile model in two steps that run as one coroutine: the selected crocodile's
 * skin first, the accessories after the wait. The caller gets control back before the accessories
 * appear.
 */
#include "menus/AccrzRewardCrocoHandler.h"

#include "platform/core/GameObject.h"
#include "profile/PrefsManager.h"
#include "scenes/art/CrocodileRig.h"
#include "session/UIManagerObject.h"

namespace {

void ShowItem(const std::vector<eng::Ref<eng::GameObject>>& items, int number) {
    // Numbers count from 1, so 0 and numbers past the end of the list show nothing; number 2 shows
    // items[1].
    if (number < 1 || number > static_cast<int>(items.size())) return;
    if (eng::GameObject* go = items[static_cast<size_t>(number - 1)].Get()) go->SetActive(true);
}

}  // namespace

void AccrzRewardCrocoHandler::SetSkin(int skin) {
    if (auto* rig = GetComponentInChildren<CrocodileRig>(true)) rig->SetSkin(skin);
}

void AccrzRewardCrocoHandler::ActivateCurrentAccessories(int glassesNo, int neckbandNo) {
    StartCoroutine(Dress(glassesNo, neckbandNo));
}

eng::Routine AccrzRewardCrocoHandler::Dress(int glassesNo, int neckbandNo) {
    int selected = PrefsManager::GetSelectedPlayerValue();
    if (selected >= 0 && selected < static_cast<int>(mats.size()))
        SetSkin(mats[static_cast<size_t>(selected)]);
    co_await UIManagerObject::WaitForRealSeconds(0.5f);
    ShowItem(glasses, glassesNo);
    ShowItem(neckbands, neckbandNo);
}
