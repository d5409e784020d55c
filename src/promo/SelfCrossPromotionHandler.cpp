/*
 * Presents the chosen game in a popup that takes the place of the visible adverts. A refresh ends
 * in UpdateView, which sets isLoaded and binds the play button; ShowPromo opens the panel only
 * while isLoaded is set. Closing clears it, restores the adverts and starts another refresh, so
 * the next opening depends on a new choice.
 */
#include "promo/SelfCrossPromotionHandler.h"

#include <spdlog/spdlog.h>

#include "ads/AdsManagerSlot.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "promo/PromoSprites.h"
#include "promo/StoreLink.h"

namespace {
void SetShown(eng::Component* c, bool on) {
    if (c) c->gameObject().SetActive(on);
}
}  // namespace

void SelfCrossPromotionHandler::UpdateView() {
    bool own = id == ownAppId;
    if (own) {
        SetShown(closeBtn.Get(), false);
        SetShown(PromoImage.Get(), false);
    }
    isLoaded = !own;
    // One binding, replaced on each refresh: a press opens the page of the game shown.
    if (eng::Button* play = PlayBtn.Get()) {
        play->onClick.RemoveAllListeners();
        // The action holds its own copy of the id, so a later choice changes the button only
        // through the next rebinding.
        play->onClick.AddListener(getBtnAction(id));
    }
}

void SelfCrossPromotionHandler::ShowPromo() {
    if (!isLoaded) return;
    // A second opening finds them hidden already and leaves the flags as the first set them.
    if (AdvertCalls* ads = AdsManagerSlot::Get()) {
        if (ads->MRecWanted()) {
            isrecthide = true;
            ads->HideMRecAdBanner();
        }
        if (ads->BannerWanted()) {
            isbannerhide = true;
            ads->HideBanner();
        }
    }
    if (eng::GameObject* panel = popup.Get()) panel->SetActive(true);
    SetShown(closeBtn.Get(), true);
    SetShown(PromoImage.Get(), true);
    if (eng::Image* image = PromoImage.Get())
        image->SetSprite(promo::IconSprite(cache(), info().files, randomNumberofApps));
    // Bound once only: another listener on each opening would make one press run CloseButtonClick
    // several times.
    if (eng::Button* close = closeBtn.Get(); close && !closeBound_) {
        close->onClick.AddListener(this, &SelfCrossPromotionHandler::CloseButtonClick);
        closeBound_ = true;
    }
}

void SelfCrossPromotionHandler::RestoreAdverts() {
    AdvertCalls* ads = AdsManagerSlot::Get();
    if (isrecthide) {
        // Cleared even when there is no advert manager, so a later call does not restore the same
        // advert again.
        isrecthide = false;
        if (ads) ads->ShowMRecAdBanner();
    }
    if (isbannerhide) {
        isbannerhide = false;
        if (ads) ads->ShowBanner();
    }
}

void SelfCrossPromotionHandler::CloseButtonClick() {
    isLoaded = false;
    if (eng::GameObject* panel = popup.Get()) panel->SetActive(false);
    RestoreAdverts();
    Log("CloseButtonClick");
    if (!cache().ConfigFileExists()) {
        checkForUpdates();
        return;
    }
    loadConfig();
    StartCoroutine(updateUI(false));
}
