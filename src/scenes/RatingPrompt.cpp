/*
 * Adds a star rating screen and a store button to the play scene's level-complete panel. It finds
 * two of the panel's objects by name, puts the rating on its own canvas and the button on the
 * panel. A PromoAdsRemove on the button row then receives both.
 */
#include "scenes/RatingPrompt.h"

#include <spdlog/spdlog.h>

#include <string>

#include "ads/PromoAdsRemove.h"
#include "gameplay/GameLayers.h"
#include "menus/RateUsHandler.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "profile/BuildSettings.h"
#include "scenes/MenuSceneParts.h"
#include "scenes/UiBuild.h"

namespace {

constexpr int kAboveLevelComplete = 22;  // the level-complete canvas sorts at 21

}  // namespace

void PlaceRatingPrompt(eng::Scene& scene) {
    eng::GameObject* row = scene.FindObject("AllButton", true);
    eng::GameObject* coins = scene.FindObject("SecondScreen", true);
    // Checked before anything is created, so a failed lookup leaves the scene unchanged.
    if (!row || !coins) {
        spdlog::error("rating prompt: the play scene has no level-complete button row");
        return;
    }
    eng::GameObject* canvas = scene.CreateObject("RatingCanvas");
    ui::Canvas(*canvas, kAboveLevelComplete);
    canvas->SetLayer(gamelayers::kUi);
    eng::Ref<eng::GameObject> rating = &menuscene::RatingScreen(canvas->transform());
    std::string storePage = BuildSettings::Current().rateUsUrl;
    // The click runs after this function returns, so it captures a Ref and its own copy of the
    // address.
    eng::Button* rate =
        ui::IconButton(coins->transform(), "CompleteRateButton", "star", "RATE",
                       {ui::kTopRight, {-170, -150}, {260, 90}},
                       [rating, storePage] { RateUsHandler::RateButton(rating, storePage); });
    rate->gameObject().SetActive(false);
    auto* placement = row->AddComponent<PromoAdsRemove>();
    placement->isRateUs = true;
    placement->RateUsPanel = rating;
    placement->RateUs = &rate->gameObject();
}
