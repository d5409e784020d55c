#include "promo/InlinePromoHandler.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "promo/PromoSprites.h"
#include "promo/StoreLink.h"

void InlinePromoHandler::UpdateView() {
    bool shown = id != ownAppId;
    if (eng::Button* close = closeButton.Get()) close->gameObject().SetActive(shown);
    if (eng::Image* image = PromoImage.Get()) {
        image->gameObject().SetActive(shown);
        if (shown) image->SetSprite(promo::IconSprite(cache(), info().files, randomNumberofApps));
    }
    // One binding, replaced on each refresh: a press opens the page of the game shown.
    if (eng::Button* play = PlayBtn.Get()) {
        play->onClick.RemoveAllListeners();
        play->onClick.AddListener(getBtnAction(id));
    }
}
