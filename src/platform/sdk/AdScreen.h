#pragma once
// What the advert simulator puts on screen: a full-screen panel (network name, countdown,
// close button) for interstitial, rewarded and app-open adverts, and strips for the banner
// (top) and the MREC (bottom left). One object that survives scene loads, drawn above
// everything else. Widget names: "AdPanel", "AdNetworkText", "AdCountdownText",
// "AdCloseButton", "AdBannerStrip", "AdMRecStrip".
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace eng {

class Button;
class Text;

class AdScreen final : public Component {
  public:
    /// Builds the overlay object in the active scene (kept across loads).
    static AdScreen* Create();

    /// Opens the full-screen panel for `seconds`; `closableEarly` lets the close button work
    /// before the countdown ends (rewarded videos: closing early forfeits the reward).
    void Open(const std::string& title, double seconds, bool closableEarly, bool rewarded);
    void Close();
    /// Real seconds left of the countdown (0 once it ended).
    double Remaining() const;
    void SetStrip(bool mrec, const std::string& network, bool visible);

    void Update() override;

    Ref<GameObject> panel, bannerStrip, mrecStrip;
    Ref<Text> networkText, countdownText, bannerText, mrecText;
    Ref<Button> closeButton;

  private:
    double endsAt_ = 0;
    bool open_ = false;
    bool ended_ = false;
    bool rewarded_ = false;
};

}  // namespace eng
