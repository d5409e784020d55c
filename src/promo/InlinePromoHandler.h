#pragma once
// The inline promotion tiles: a handler (see PromoHandler) whose view is an image of the
// chosen game with a play button that opens its store page, and a close button. Unlike the
// popup it shows the game at once after each refresh. The four tiles differ only in their
// files (their promo:: rows in PromoHandler.h), so they share this one view.
#include "platform/core/Ref.h"
#include "promo/PromoHandler.h"

namespace eng {
class Button;
class Image;
}  // namespace eng

class InlinePromoHandler : public PromoHandler {
  public:
    eng::Ref<eng::Image> PromoImage;  ///< holds the play button: hidden, the tile is gone
    eng::Ref<eng::Button> PlayBtn;
    eng::Ref<eng::Button> closeButton;

  protected:
    explicit InlinePromoHandler(const PromoHandlerInfo& info) : PromoHandler(info) {}
    void UpdateView() override;
};

class GameLink2Handler : public InlinePromoHandler {
  public:
    GameLink2Handler() : InlinePromoHandler(promo::kGameLink2) {}
};
class GameLink3Handler : public InlinePromoHandler {
  public:
    GameLink3Handler() : InlinePromoHandler(promo::kGameLink3) {}
};
class IconLinkHandler : public InlinePromoHandler {
  public:
    IconLinkHandler() : InlinePromoHandler(promo::kIconLink) {}
};
class NativeAdsHandler : public InlinePromoHandler {
  public:
    NativeAdsHandler() : InlinePromoHandler(promo::kNativeAds) {}
};
