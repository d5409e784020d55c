// The accessory customisation of the selected crocodile: a glasses panel and a neckband
// panel of tiles. Touching a tile wears an unlocked item (stored for the selected crocodile)
// or previews a locked one, which the tile then offers for coins or a rewarded video.
// Unlocks are shared by every crocodile. The two sides are twins and run the same code with
// the side's own widgets, profile keys, reward code and event.
#include <string>

#include "ads/RewardCodes.h"
#include "ads/firebasecall.h"
#include "menus/AccessoriesUnlockOption.h"
#include "menus/AccessoryCatalog.h"
#include "menus/CharacterSelectionManager.h"
#include "menus/MenuSound.h"
#include "menus/VideoRequest.h"
#include "platform/anim/Animator.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Event.h"
#include "platform/ui/Image.h"
#include "profile/PrefsManager.h"

namespace {

void Show(const eng::Ref<eng::GameObject>& ref, bool on) {
    if (eng::GameObject* go = ref.Get()) go->SetActive(on);
}

struct AccessoryEvents {
    eng::Event<int> glasses, neckBand;
};

// What differs between the two sides besides their widgets.
struct Kind {
    bool (*isUnlocked)(int);
    void (*unlock)(int);
    int (*current)();
    void (*setCurrent)(int);
    int videoCode;
    const char* placement;  // of the "Rewarded_AD" events
};

const Kind kGlasses{&PrefsManager::IsGlassesUnlocked,
                    &PrefsManager::UnlockGlasses,
                    [] { return PrefsManager::CurrentGlasses(); },
                    [](int v) { PrefsManager::CurrentGlasses(v); },
                    reward::Glasses,
                    "Glasses"};
const Kind kNeckBand{&PrefsManager::IsNeckBandUnlocked,
                     &PrefsManager::UnlockNeckBand,
                     [] { return PrefsManager::CurrentNeckBand(); },
                     [](int v) { PrefsManager::CurrentNeckBand(v); },
                     reward::Neckband,
                     "Neckband"};

}  // namespace

eng::Event<int>& CharacterSelectionManager::GlassesChangeUpdateFn() {
    return eng::Application::Current().Global<AccessoryEvents>().glasses;
}

eng::Event<int>& CharacterSelectionManager::NeckBandChangeUpdateFn() {
    return eng::Application::Current().Global<AccessoryEvents>().neckBand;
}

AccessoryTab& CharacterSelectionManager::Tab(Side side) {
    return side == Side::Glasses ? glassesTab : neckBandTab;
}

namespace {

const Kind& KindOf(bool glasses) {
    return glasses ? kGlasses : kNeckBand;
}

void SetCameraZoom(eng::Animator* camera, bool zoom1, bool zoom2) {
    if (!camera) return;
    camera->SetBool("zoom1", zoom1);
    camera->SetBool("zoom2", zoom2);
}

}  // namespace

// --- opening and closing ----------------------------------------------------------------

void CharacterSelectionManager::ShowCustomization() {
    menu::Click();
    _CustomizationScreenActive = true;
    Show(customizationPanel, true);
    ShowGlassesPanel();
    // Crocodile 0 is smaller: the camera comes closer and turns less.
    bool first = PrefsManager::GetSelectedPlayerValue() == 0;
    SetCameraZoom(characterCamera.Get(), first, !first);
    if (eng::GameObject* cam = VehicleCam.Get()) {
        eng::Vec3 e = cam->transform().localEulerAngles();
        cam->transform().SetLocalEulerAngles({e.x, first ? -5.0f : -9.5f, e.z});
    }
    for (const auto& go : thingsToTurnOffInCustomization) Show(go, false);
}

void CharacterSelectionManager::CloseCustomization() {
    _CustomizationScreenActive = false;
    Show(customizationPanel, false);
    Show(glassesTab.panel, false);
    Show(neckBandTab.panel, false);
    SetCameraZoom(characterCamera.Get(), false, false);
    ChangeGlasses(PrefsManager::CurrentGlasses());
    ChangeNeckBand(PrefsManager::CurrentNeckBand());
    for (const auto& go : thingsToTurnOffInCustomization) Show(go, true);
}

// --- the twin operations ------------------------------------------------------------------

void CharacterSelectionManager::ShowGlassesPanel() {
    TogglePanel(Side::Glasses);
}
void CharacterSelectionManager::ShowNeckBandPanel() {
    TogglePanel(Side::NeckBand);
}
void CharacterSelectionManager::ChangeGlasses(int index) {
    Change(Side::Glasses, index);
}
void CharacterSelectionManager::ChangeNeckBand(int index) {
    Change(Side::NeckBand, index);
}
void CharacterSelectionManager::RefreshGlassesState() {
    Refresh(Side::Glasses);
}
void CharacterSelectionManager::RefreshNeckBandState() {
    Refresh(Side::NeckBand);
}
void CharacterSelectionManager::UnlockGlassesByCoins() {
    BuyWithCoins(Side::Glasses);
}
void CharacterSelectionManager::UnlockNeckBandByCoins() {
    BuyWithCoins(Side::NeckBand);
}
void CharacterSelectionManager::UnlockGlassesByVideo() {
    RequestVideo(Side::Glasses);
}
void CharacterSelectionManager::UnlockNeckBandByVideo() {
    RequestVideo(Side::NeckBand);
}
void CharacterSelectionManager::UnlockGlassesAfterVideo() {
    UnlockAfterVideo(Side::Glasses);
}
void CharacterSelectionManager::UnlockNeckBandAfterVideo() {
    UnlockAfterVideo(Side::NeckBand);
}

// --- one side -------------------------------------------------------------------------------

// The tab toggles its panel; opening one side closes the other and puts back what the other
// side previewed.
void CharacterSelectionManager::TogglePanel(Side side) {
    AccessoryTab& tab = Tab(side);
    Side other = side == Side::Glasses ? Side::NeckBand : Side::Glasses;
    AccessoryTab& otherTab = Tab(other);
    const Kind& kind = KindOf(side == Side::Glasses);
    eng::GameObject* panel = tab.panel.Get();
    if (panel && panel->activeSelf()) {
        panel->SetActive(false);
        if (eng::Image* b = tab.btn.Get()) b->SetSprite(tab.unselectSprite);
        Show(tab.videoBtn, false);
        Show(tab.coinsBuyBtn, false);
        Change(side, kind.current());
        return;
    }
    Show(tab.panel, true);
    Show(otherTab.panel, false);
    if (eng::Image* b = tab.btn.Get()) b->SetSprite(tab.selectSprite);
    if (eng::Image* b = otherTab.btn.Get()) b->SetSprite(otherTab.unselectSprite);
    Change(other, KindOf(other == Side::Glasses).current());
    if (!kind.isUnlocked(0)) kind.unlock(0);
    Refresh(side);
}

// Item 0 (nothing worn) is never for sale, even before its panel was first opened: the other
// side's panel re-applies the worn item before item 0 of this side is stored as unlocked.
void CharacterSelectionManager::Change(Side side, int index) {
    AccessoryTab& tab = Tab(side);
    const Kind& kind = KindOf(side == Side::Glasses);
    if (index == 0 || kind.isUnlocked(index)) {
        kind.setCurrent(index);
        Show(tab.videoBtn, false);
        Show(tab.coinsBuyBtn, false);
    } else {
        tab.index = index;
        bool byVideo = false;
        if (index >= 0 && index < static_cast<int>(tab.lockImages.size()))
            if (eng::GameObject* lock = tab.lockImages[static_cast<size_t>(index)].Get())
                if (auto* option = lock->GetComponent<AccessoriesUnlockOption>())
                    byVideo = option->byVideo;
        Show(tab.videoBtn, byVideo);
        Show(tab.coinsBuyBtn, !byVideo);
    }
    (side == Side::Glasses ? GlassesChangeUpdateFn() : NeckBandChangeUpdateFn()).Invoke(index);
}

// Lock images are only ever hidden here.
void CharacterSelectionManager::Refresh(Side side) {
    AccessoryTab& tab = Tab(side);
    const Kind& kind = KindOf(side == Side::Glasses);
    for (size_t i = 0; i < tab.lockImages.size(); ++i)
        if (kind.isUnlocked(static_cast<int>(i))) Show(tab.lockImages[i], false);
}

// The balance must be above the price, not merely equal to it.
void CharacterSelectionManager::BuyWithCoins(Side side) {
    menu::Click();
    AccessoryTab& tab = Tab(side);
    int coins = PrefsManager::GetCoinsValue();
    if (coins <= AccessoryCatalog::kPrice) {
        ShowNotCash("Not enough coins: you need more than " +
                    std::to_string(AccessoryCatalog::kPrice) + ", you have " +
                    std::to_string(coins) + ".");
        return;
    }
    PrefsManager::SetCoinsValue(coins - AccessoryCatalog::kPrice);
    KindOf(side == Side::Glasses).unlock(tab.index);
    Change(side, tab.index);
    Refresh(side);
}

void CharacterSelectionManager::RequestVideo(Side side) {
    menu::Click();
    const Kind& kind = KindOf(side == Side::Glasses);
    video::Request(kind.videoCode, kind.placement);
}

void CharacterSelectionManager::UnlockAfterVideo(Side side) {
    AccessoryTab& tab = Tab(side);
    const Kind& kind = KindOf(side == Side::Glasses);
    kind.unlock(tab.index);
    Change(side, tab.index);
    Refresh(side);
    firebasecall::Event("Rewarded_AD", kind.placement, "Shown");
}
