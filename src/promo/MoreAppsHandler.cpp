/*
 * Fills the scrolling list in two stages: Start adds the configured entries, then UpdateView swaps
 * in the descriptor's games when it lists some. Both stages skip this game's own id and finish
 * with ShowButtonIfListed, so the button follows the item count.
 */
#include "promo/MoreAppsHandler.h"

#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "promo/PromoSprites.h"
#include "promo/StoreLink.h"

void MoreAppsScrollController::AddItem(const ItemContainer& item) {
    eng::GameObject* content = _fitter.Get();
    if (!content || !makeEntry) return;
    // The index is the count before this entry, so the first one after ClearList gets 0 again.
    makeEntry(content->transform(), item, _itemCount);
    ++_itemCount;
}

void MoreAppsScrollController::ClearList() {
    if (eng::GameObject* content = _fitter.Get())
        for (int i = 0; i < content->transform().childCount(); ++i)
            eng::Destroy(&content->transform().GetChild(i)->gameObject());
    _itemCount = 0;
}

void MoreAppsHandler::Start() {
    // Hidden up front because AddFixedEntries returns early without a list and would leave the
    // button as it was.
    if (eng::GameObject* btn = _moreAppsBtn.Get()) btn->SetActive(false);
    AddFixedEntries();
    PromoHandler::Start();
}

void MoreAppsHandler::AddFixedEntries() {
    MoreAppsScrollController* scroll = list.Get();
    if (!scroll) return;
    for (const FixedApp& app : AndroidApps) {
        if (app.AppId == ownAppId || StorePageAddress(app.AppId).empty()) continue;
        scroll->AddItem({app.AppIcon, app.AppName, getBtnAction(app.AppId)});
    }
    ShowButtonIfListed();
}

void MoreAppsHandler::ShowButtonIfListed() {
    MoreAppsScrollController* scroll = list.Get();
    if (eng::GameObject* btn = _moreAppsBtn.Get())
        btn->SetActive(scroll && scroll->ItemCount() > 0);
}

void MoreAppsHandler::UpdateView() {
    MoreAppsScrollController* scroll = list.Get();
    if (!scroll || !_currentDesc) return;
    // A descriptor that lists games replaces the fixed entries; an empty one keeps them.
    if (!_currentDesc->Items.empty()) scroll->ClearList();
    // i also picks the icon, so it counts skipped entries too: with this game at position 1, the
    // next game still uses icon 2.
    for (int i = 0; i < _currentDesc->AppsCount; ++i) {
        const AppItem& item = _currentDesc->Items[static_cast<size_t>(i)];
        if (item.Id == ownAppId) continue;
        scroll->AddItem(
            {promo::IconSprite(cache(), info().files, i), item.AppTitle, getBtnAction(item.Id)});
    }
    ShowButtonIfListed();
}
