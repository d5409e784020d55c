// The menu's promotion views: the popup with the chosen game, the more-apps list and the four
// inline tiles along the bottom, on the main menu's canvas (they go when it goes), with the
// two buttons that open the popup and the list.
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "profile/BuildSettings.h"
#include "promo/InlinePromoHandler.h"
#include "promo/MoreAppsHandler.h"
#include "promo/SelfCrossPromotionHandler.h"
#include "promo/StoreLink.h"
#include "scenes/MenuSceneParts.h"
#include "scenes/UiBuild.h"

namespace menuscene {

namespace {

constexpr float kTileWidth = 300;
constexpr float kInlineTile = 170;

void Configure(PromoHandler& h) {
    h.configFileUrl = BuildSettings::Current().promotionDescriptorUrl;
    h.ownAppId = kOwnAppId;
}

void PromoPopup(eng::Transform& c, SelfCrossPromotionHandler& h) {
    Modal m = ModalPanel(c, "PromoPopup", {720, 720});
    eng::GameObject* dim = &m.root;
    eng::GameObject* box = &m.window.gameObject();
    ui::Label(box->transform(), "PromoTitle", "TRY OUR OTHER GAME", {ui::kTop, {0, -70}, {680, 80}},
              44, kGold);
    h.PromoImage =
        ui::Picture(box->transform(), "PromoImage", "", {ui::kCenter, {0, 20}, {360, 360}});
    h.PlayBtn = ui::IconButton(box->transform(), "PromoPlayButton", "play", "PLAY",
                               {ui::kBottom, {0, 100}, {360, 120}}, nullptr);
    h.closeBtn = ui::IconButton(box->transform(), "PromoCloseButton", "cross", "",
                                {ui::kTopRight, {-50, -50}, {90, 90}}, nullptr);
    h.popup = dim;
}

void MoreAppsList(eng::Transform& c, MoreAppsHandler& h, eng::Button* opener) {
    Modal m = ModalPanel(c, "MoreAppsPanel", {1500, 620});
    eng::GameObject* dim = &m.root;
    eng::GameObject* box = &m.window.gameObject();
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
}

// One inline tile: the chosen game's icon holding its play button, and a close button that
// takes the tile away for this visit; both stay hidden until the handler's first refresh.
template <class Handler>
void InlineTile(Build& b, eng::Transform& c, const std::string& name, float x) {
    auto* h = b.scene.CreateObject(name, &c)->AddComponent<Handler>();
    Configure(*h);
    eng::Image* image =
        ui::Picture(c, name + "Image", "", {ui::kBottom, {x, 190}, {kInlineTile, kInlineTile}});
    h->PlayBtn = ui::Button(image->transform(), name + "Play", "PLAY",
                            {ui::kBottom, {0, -30}, {kInlineTile, 56}}, nullptr);
    eng::Button* close = ui::IconButton(
        c, name + "Close", "cross", "",
        {ui::kBottom, {x + kInlineTile / 2, 190 + kInlineTile / 2}, {56, 56}}, nullptr);
    close->onClick.AddListener([tile = eng::Ref<eng::GameObject>(&image->gameObject()),
                                self = eng::Ref<eng::GameObject>(&close->gameObject())] {
        for (eng::GameObject* go : {tile.Get(), self.Get()})
            if (go) go->SetActive(false);
    });
    h->PromoImage = image;
    h->closeButton = close;
    image->gameObject().SetActive(false);
    close->gameObject().SetActive(false);
}

void InlineTiles(Build& b, eng::Transform& c) {
    constexpr float kGap = 50;
    auto at = [](int i) { return (static_cast<float>(i) - 1.5f) * (kInlineTile + kGap); };
    InlineTile<GameLink2Handler>(b, c, "GameLink2", at(0));
    InlineTile<GameLink3Handler>(b, c, "GameLink3", at(1));
    InlineTile<IconLinkHandler>(b, c, "IconLink", at(2));
    InlineTile<NativeAdsHandler>(b, c, "NativeAds", at(3));
}

}  // namespace

void PromoViews(Build& b, eng::GameObject& menuCanvas) {
    eng::Transform& c = menuCanvas.transform();
    // The buttons and tiles sit among the main menu's, under its dialogs and these panels.
    eng::Transform& row = b.menuButtons ? b.menuButtons->transform() : c;
    auto* popup =
        b.scene.CreateObject("SelfCrossPromotion", &c)->AddComponent<SelfCrossPromotionHandler>();
    Configure(*popup);
    ui::IconButton(row, "PromoButton", "star", "NEW", {ui::kLeft, {190, 120}, {300, 110}},
                   [ref = eng::Ref<SelfCrossPromotionHandler>(popup)] {
                       if (auto* h = ref.Get()) h->ShowPromo();
                   });
    auto* more = b.scene.CreateObject("MoreApps", &c)->AddComponent<MoreAppsHandler>();
    Configure(*more);
    // The maker's catalogue as built, listed until a descriptor arrives: only this game so far
    // (the list leaves it out); the maker's further games go here.
    more->AndroidApps = {{"star", "Croc Game", kOwnAppId}};
    eng::Button* opener = ui::IconButton(row, "MoreAppsButton", "arrow", "GAMES",
                                         {ui::kLeft, {190, -10}, {300, 110}}, nullptr);
    InlineTiles(b, row);
    PromoPopup(c, *popup);
    MoreAppsList(c, *more, opener);
}

}  // namespace menuscene
