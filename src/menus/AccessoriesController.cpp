/*
 * Keeps the accessories on a menu model in step with the player's choice. OnEnable subscribes to
 * the change events and then applies the stored choice, because changes made while the model was
 * hidden went unheard; OnDisable removes the same two listeners. Both routes end in ShowItem.
 */
#include "menus/AccessoriesController.h"

#include "menus/CharacterSelectionManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Event.h"
#include "profile/PrefsManager.h"

void AccessoriesController::OnEnable() {
    CharacterSelectionManager::GlassesChangeUpdateFn().AddListener(
        this, &AccessoriesController::OnGlassesChange);
    CharacterSelectionManager::NeckBandChangeUpdateFn().AddListener(
        this, &AccessoriesController::OnNeckBandChange);
    ShowItem(Side::Glasses, PrefsManager::CurrentGlasses());
    ShowItem(Side::NeckBand, PrefsManager::CurrentNeckBand());
}

void AccessoriesController::OnDisable() {
    CharacterSelectionManager::GlassesChangeUpdateFn().RemoveListener(
        this, &AccessoriesController::OnGlassesChange);
    CharacterSelectionManager::NeckBandChangeUpdateFn().RemoveListener(
        this, &AccessoriesController::OnNeckBandChange);
}

void AccessoriesController::OnGlassesChange(int index) {
    ShowItem(Side::Glasses, index);
}

void AccessoriesController::OnNeckBandChange(int index) {
    ShowItem(Side::NeckBand, index);
}

void AccessoriesController::ShowItem(Side side, int index) {
    const auto& items = side == Side::Glasses ? glasses : neckBands;
    // Numbers start at 1, so one equal to the list size is valid: with three items, 0 to 3 pass
    // and 4 is ignored.
    if (index < 0 || index > static_cast<int>(items.size())) return;
    for (size_t k = 0; k < items.size(); ++k)
        if (eng::GameObject* go = items[k].Get()) go->SetActive(static_cast<int>(k) + 1 == index);
    CharacterSelectionManager* s = CharacterSelectionManager::instance();
    if (!s) return;
    const AccessoryTab& tab = side == Side::Glasses ? s->glassesTab : s->neckBandTab;
    eng::GameObject* marker = tab.hoverImg.Get();
    // Unlike the item lists, lockImages is indexed by the number itself, so entry 0 belongs to
    // "none". The items are already switched by now, even if the marker cannot move.
    if (!marker || index >= static_cast<int>(tab.lockImages.size())) return;
    eng::GameObject* lock = tab.lockImages[static_cast<size_t>(index)].Get();
    eng::Transform* tile = lock ? lock->transform().parent() : nullptr;
    if (!tile) return;
    marker->transform().SetParent(tile, false);
    marker->transform().SetLocalPosition({});
}
