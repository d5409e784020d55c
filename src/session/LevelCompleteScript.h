#pragma once
// The level-complete panel. Each time it becomes active it ends play (the world camera goes
// off, the level-complete sound plays and the player object is switched off, so nothing of
// the level can reach the crocodile again), unlocks the next level of the played track, shows
// the time the level took, owns the panel's two screens (the extra offer comes later; until then
// the panel opens on the coin screen) and its Next, Replay and Home buttons, and asks for the video
// that multiplies the coin reward. Lives on the panel's object next to MoneyCounterAdd; the panel
// is activated by the session controller when a level is won.
#include "ads/RewardCodes.h"
#include "platform/core/Component.h"

namespace eng {
class Animation;
class Text;
}  // namespace eng

class LevelCompleteScript : public eng::Component {
  public:
    /// The panel of the current scene, or null.
    static LevelCompleteScript* instance();
    /// Set by Replay: the next play scene replays the same level. Survives scene loads;
    /// cleared when the next panel starts.
    static bool& oneTimeInstantiate();

    /// Rewarded-ad type code of the multiplied coin reward.
    static constexpr int kMultiplyRewardAdType = reward::LevelMultiplier;

    eng::Ref<eng::Text> timetocompleteLevel;
    eng::Ref<eng::GameObject> LOADING;  ///< carries the loading screen in its children
    eng::Ref<eng::GameObject> nextbutton;
    eng::Ref<eng::GameObject> camera;  ///< carries the world camera, switched off on showing
    eng::Ref<eng::GameObject> firstScreen;
    eng::Ref<eng::GameObject> secondScreen;
    eng::Ref<eng::Text> multiplyRewardText;
    eng::Ref<eng::Animation> pinAnim;
    int multipliedReward = 0;  ///< multiplier under the pin

    /// Stops the pin and asks for the video that pays reward x multipliedReward.
    void WatchVideoForMultiplyReward();
    /// Declines the first screen's offer: on to the coin screen.
    void NoThanksFn();
    /// Hides the panel's buttons for 3 s of real time.
    void AllBtnDelayFn();
    /// On to the menu's level list with the next level stored (a one-play level: back to
    /// the list, nothing advanced).
    void NextButtonEvent();
    void ReplayButtonEvent();
    void RedirectHome();

    void Awake() override;
    void OnEnable() override;
    void Start() override;

  private:
    void HideNextOnLastLevel();
    void ShowElapsedTime();
    void UnlockNextLevel();
    void LeavePlay();
    void LoadThroughLoading(const char* sceneName);
    eng::Routine AllButtonDelay();
};
