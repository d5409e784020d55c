// The promotion popup in the menu and the adverts under it: a banner or MREC the game wants
// visible steps aside while the popup shows and comes back when it closes; one the game had
// hidden stays hidden. The descriptor comes from a server on 127.0.0.1.
#include <chrono>
#include <thread>

#include "ads/AdGame.h"
#include "promo/SelfCrossPromotionHandler.h"
#include "support/HttpTestServer.h"
#include "support/TestImages.h"

namespace {

using testhttp::Answer;

struct PromoServer {
    testhttp::Server server{[this](const testhttp::Received& r) {
        if (r.path == "/promo.json")
            return Answer(200, R"({"Version": 1, "AppsList-Android": [{"AppTitle": "Other",
                "IconUrl": ")" + server.Url("/icon.png") +
                                   R"(", "Id": "com.maker.other"}]})");
        if (r.path == "/icon.png") return Answer(200, testimg::Png(16, 16));
        return Answer(404);
    }};
};

TEST(PromoPopupAdverts, WantedBannerAndMrecStepAsideAndComeBackHiddenOnesStayHidden) {
    for (bool wanted : {true, false}) {
        SCOPED_TRACE(wanted ? "wanted visible" : "hidden by the game");
        PromoServer promo;
        BuildSettings s = TestAdSettings();
        s.promotionDescriptorUrl = promo.server.Url("/promo.json");
        AdGame game(s, "MenuScene");
        game.LetAdvertsLoad();
        if (game.Shown("AcceptPolicyButton")) game.Click("AcceptPolicyButton");
        auto* popup = game.Find("SelfCrossPromotion")->GetComponent<SelfCrossPromotionHandler>();
        ASSERT_TRUE(game.WallUntil([&] { return popup->isLoaded; }));

        AdsManager::RemoteAdsOn() = true;
        if (wanted) {
            game.ads().ShowBanner();
            game.ads().ShowMRecAdBanner();
        } else {
            game.ads().HideBanner();
            game.ads().HideMRecAdBanner();
        }
        game.Frames(2);
        ASSERT_EQ(game.Shown("AdBannerStrip"), wanted);

        game.Click("PromoButton");
        popup->ShowPromo();  // opened a second time: the first opening's state holds
        game.Frames(2);
        EXPECT_TRUE(game.Shown("PromoPopup"));
        EXPECT_FALSE(game.Shown("AdBannerStrip"));
        EXPECT_FALSE(game.Shown("AdMRecStrip"));

        game.Click("PromoCloseButton");
        game.Frames(2);
        EXPECT_FALSE(game.Shown("PromoPopup"));
        EXPECT_EQ(game.Shown("AdBannerStrip"), wanted);
        EXPECT_EQ(game.Shown("AdMRecStrip"), wanted);
        EXPECT_EQ(game.ads().BannerWanted(), wanted);
        EXPECT_EQ(game.ads().MRecWanted(), wanted);
    }
}

}  // namespace
