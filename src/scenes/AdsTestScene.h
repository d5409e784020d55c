#pragma once
// "AdsTest": the advert test screen. Its main panel asks for each kind of advert (buttons
// "InterstitialButton", "RewardedButton", "BannerButton", "HideBannerButton", "MRecButton",
// "DebuggerButton"), its selection panel leads to play; the result of the last rewarded
// video shows in "RewardText".
namespace eng {
class Scene;
}

void BuildAdsTestScene(eng::Scene& scene);
