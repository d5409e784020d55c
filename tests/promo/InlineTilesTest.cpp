// The four inline promotion tiles of the main menu as a player meets them, with descriptors
// from a server on 127.0.0.1: each shows the promoted game's icon and opens its store page;
// its close button takes it away; a descriptor listing only this game shows no tile.
#include <chrono>
#include <thread>

#include "ads/AdGame.h"
#include "promo/InlinePromoHandler.h"
#include "promo/StoreLink.h"
#include "support/HttpTestServer.h"
#include "support/TestImages.h"

namespace {

using testhttp::Answer;

const char* const kTiles[] = {"GameLink2", "GameLink3", "IconLink", "NativeAds"};

// Boots the menu against a server listing the one game `id`, and waits for every tile's
// handler to finish its first refresh.
struct TileMenu {
    std::string id;
    testhttp::Server server{[this](const testhttp::Received& r) {
        if (r.path == "/promo.json")
            return Answer(200, R"({"Version": 1, "AppsList-Android": [{"AppTitle": "Other",
                "IconUrl": ")" + server.Url("/icon.png") +
                                   R"(", "Id": ")" + id + R"("}]})");
        if (r.path == "/icon.png") return Answer(200, testimg::Png(16, 16));
        return Answer(404);
    }};
    std::unique_ptr<AdGame> game;

    explicit TileMenu(std::string promoted) : id(std::move(promoted)) {
        BuildSettings s = TestAdSettings();
        s.promotionDescriptorUrl = server.Url("/promo.json");
        game = std::make_unique<AdGame>(s, "MenuScene");
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        auto idle = [&] {
            for (const char* t : kTiles) {
                auto* h = game->Find(t)->GetComponent<InlinePromoHandler>();
                if (h->Busy() || h->id.empty()) return false;
            }
            return true;
        };
        while (!idle() && std::chrono::steady_clock::now() < end) {
            game->app.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        game->Frames(2);
        // A first start's privacy dialog covers the menu, tiles included, until it is answered.
        if (game->Shown("AcceptPolicyButton")) game->Click("AcceptPolicyButton");
        game->Frames(1);
    }
};

TEST(InlineTiles, EachTileShowsThePromotedGameAndOpensItsPageAndItsCloseTakesItAway) {
    TileMenu menu("com.maker.other");
    AdGame& game = *menu.game;
    for (const char* t : kTiles) {
        std::string tile = t;
        SCOPED_TRACE(tile);
        ASSERT_TRUE(game.Shown(tile + "Image"));
        EXPECT_TRUE(game.Shown(tile + "Close"));
        game.Click(tile + "Play");
        EXPECT_EQ(LastOpenedStorePage(), StorePageAddress("com.maker.other"));
        game.Click(tile + "Close");
        game.Frames(1);
        EXPECT_FALSE(game.Shown(tile + "Image"));
        EXPECT_FALSE(game.Shown(tile + "Close"));
    }
}

TEST(InlineTiles, ADescriptorListingOnlyThisGameShowsNoTile) {
    TileMenu menu(kOwnAppId);
    for (const char* t : kTiles) {
        EXPECT_FALSE(menu.game->Shown(std::string(t) + "Image")) << t;
        EXPECT_FALSE(menu.game->Shown(std::string(t) + "Close")) << t;
    }
}

}  // namespace
