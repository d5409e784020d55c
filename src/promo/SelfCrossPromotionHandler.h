#pragma once
// The promotion popup: a handler (see PromoHandler) whose view is a popup with the chosen
// game's icon, a play button that opens its store page and a close button. ShowPromo opens
// it, hiding the banner and the MREC the game wanted visible; closing gives them back and picks
// a new game for the next opening.
#include "platform/core/Ref.h"
#include "promo/PromoHandler.h"

namespace eng {
class Button;
class GameObject;
class Image;
}  // namespace eng

class SelfCrossPromotionHandler : public PromoHandler {
  public:
    SelfCrossPromotionHandler() : PromoHandler(promo::kSelfCrossPromo) {}

    eng::Ref<eng::GameObject> popup;  ///< the panel that holds the three widgets
    eng::Ref<eng::Image> PromoImage;
    eng::Ref<eng::Button> PlayBtn;
    eng::Ref<eng::Button> closeBtn;
    bool isLoaded = false;  ///< a promotion is ready to show
    /// The popup hid the MREC / the banner (they were wanted visible) and gives them back.
    bool isrecthide = false, isbannerhide = false;

    /// Opens the popup with the chosen game (nothing while none is ready).
    void ShowPromo();
    /// Closes it and picks the game for the next opening.
    void CloseButtonClick();

  protected:
    void UpdateView() override;

  private:
    void RestoreAdverts();

    bool closeBound_ = false;
};
