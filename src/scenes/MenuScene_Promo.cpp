// The menu's promotion views: the popup with the chosen game and the more-apps list, on the
// main menu's canvas (they go when it goes), with the two buttons that open them.
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "profile/BuildSettings.h"
#include "promo/MoreAppsHandler.h"
#include "promo/SelfCrossPromotionHandler.h"
#include "promo/StoreLink.h"
#include "scenes/MenuSceneParts.h"
#include "scenes/UiBuild.h"

namespace menuscene {

namespace {

constexpr float kTileWidth = 300;

void Configure(PromoHandler& h) {
    h.configFileUrl = BuildSettings::Current().promotionDescriptorUrl;
    h.ownAppId = kOwnAppId;
}

void PromoPopup(eng::Transform& c, SelfCrossPromotionHandler& h) {
    eng::GameObject* dim = ui::Panel(c, "PromoPopup", {ui::kStretch, {0, 0}, {0, 0}}, kDim, "");
    eng::GameObject* box =
        ui::Panel(dim->transform(), "PromoBox", {ui::kCenter, {0, 0}, {720, 720}}, kPanel);
    ui::Label(box->transform(), "PromoTitle", "TRY OUR OTHER GAME", {ui::kTop, {0, -70}, {680, 80}},
              44, kGold);
    h.PromoImage =
        ui::Picture(box->transform(), "PromoImage", "", {ui::kCenter, {0, 20}, {360, 360}});
    h.PlayBtn = ui::IconButton(box->transform(), "PromoPlayButton", "play", "PLAY",
                               {ui::kBottom, {0, 100}, {360, 120}}, nullptr);
    h.closeBtn = ui::IconButton(box->transform(), "PromoCloseButton", "cross", "",
                                {ui::kTopRight, {-50, -50}, {90, 90}}, nullptr);
    h.popup = dim;
    dim->SetActive(false);
}

void MoreAppsList(eng::Transform& c, MoreAppsHandler& h, eng::Button* opener) {
    eng::GameObject* dim = ui::Panel(c, "MoreAppsPanel", {ui::kStretch, {0, 0}, {0, 0}}, kDim, "");
    eng::GameObject* box =
        ui::Panel(dim->transform(), "MoreAppsBox", {ui::kCenter, {0, 0}, {1500, 620}}, kPanel);
    ui::Label(box->transform(), "MoreAppsTitle", "MORE GAMES", {ui::kTop, {0, -60}, {900, 80}}, 52,
              kGold);
    ui::IconButton(box->transform(), "MoreAppsCloseButton", "cross", "",
                   {ui::kTopRight, {-50, -50}, {90, 90}}, [dim] { dim->SetActive(false); });
    eng::Transform& content = ui::ScrollRow(box->transform(), "MoreAppsScroll",
                                            {ui::kStretch, {0, -40}, {-80, -200}}, 20 * kTileWidth);
    auto* scroll = box->AddComponent<MoreAppsScrollController>();
    scroll->_fitter = &content.gameObject();
    scroll->makeEntry = [](eng::Transform& parent, const ItemContainer& item, int index) {
        float x = kTileWidth * (static_cast<float>(index) + 0.5f);
        eng::Button* tile = ui::Button(parent, "MoreAppsItem" + std::to_string(index), "",
                                       {ui::kLeft, {x, 0}, {kTileWidth - 30, 380}}, item.btnAction);
        ui::Picture(tile->transform(), "MoreAppsIcon" + std::to_string(index), item.sprite,
                    {ui::kTop, {0, -130}, {220, 220}});
        ui::Label(tile->transform(), "MoreAppsName" + std::to_string(index), item.appName,
                  {ui::kBottom, {0, 60}, {kTileWidth - 50, 90}}, 30);
        return &tile->gameObject();
    };
    h.list = scroll;
    h._moreAppsBtn = &opener->gameObject();
    opener->onClick.AddListener([dim] { dim->SetActive(true); });
    dim->SetActive(false);
}

}  // namespace

void PromoViews(Build& b, eng::GameObject& menuCanvas) {
    eng::Transform& c = menuCanvas.transform();

    // The two buttons first, so the panels they open draw over them.
    auto* popup =
        b.scene.CreateObject("SelfCrossPromotion", &c)->AddComponent<SelfCrossPromotionHandler>();
    Configure(*popup);
    ui::IconButton(c, "PromoButton", "star", "NEW", {ui::kLeft, {190, 120}, {300, 110}},
                   [ref = eng::Ref<SelfCrossPromotionHandler>(popup)] {
                       if (auto* h = ref.Get()) h->ShowPromo();
                   });
    auto* more = b.scene.CreateObject("MoreApps", &c)->AddComponent<MoreAppsHandler>();
    Configure(*more);
    eng::Button* opener = ui::IconButton(c, "MoreAppsButton", "arrow", "GAMES",
                                         {ui::kLeft, {190, -10}, {300, 110}}, nullptr);
    PromoPopup(c, *popup);
    MoreAppsList(c, *more, opener);
}

}  // namespace menuscene
