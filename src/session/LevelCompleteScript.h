#pragma once
// The level-complete panel. Each time it becomes active it ends play (the world camera goes
// off, the level-complete sound plays and the player object is switched off, so nothing of
// the level can reach the crocodile again), unlocks the next level of the played track, shows
// the time the level took, owns the panel's two screens (the first shows one of the rotating
// extra offers, LevelCompleteScript_Offers.cpp; the second the coin reward) and its Next,
// Replay and Home buttons, and asks for the video that multiplies the coin reward. Lives on
// the panel's object next to MoneyCounterAdd; the panel is activated by the session
// controller when a level is won.
#include <string>
#include <vector>

#include "ads/RewardCodes.h"
#include "platform/core/Component.h"
#include "platform/time/Routine.h"

namespace eng {
class Animation;
class Animator;
class Image;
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

    // --- Extra offers of the first screen (LevelCompleteScript_Offers.cpp) ---
    /// Crocodile numbers of the two reward crocodiles.
    static constexpr int kRewardCroco1 = 12, kRewardCroco2 = 13;
    static constexpr int kBoostAdType = reward::BoostCroco;
    static constexpr int kClaimCrocoAdType = reward::ClaimCroco;
    static constexpr int kClaimGlassesAdType = reward::ClaimGlasses;
    static constexpr int kClaimNeckbandAdType = reward::ClaimNeckband;
    /// Stage counters (0..3) of reward crocodiles 1 and 2, and the offer shown next (0
    /// crocodile progress, 1 glasses, 2 neckband); stored in the profile.
    static int CrocoFillPref();
    static void CrocoFillPref(int value);
    static int CrocoFillPref2();
    static void CrocoFillPref2(int value);
    static int ShowRewardPref();
    static void ShowRewardPref(int value);

    eng::Ref<eng::GameObject> crocoCongrats;  ///< crocodile-unlocked panel
    eng::Ref<eng::GameObject> boostBtn, noThankBtn;
    eng::Ref<eng::GameObject> claimCrocoBtn, claimGlassesBtn, claimNeckBandBtn, getItBtn;
    eng::Ref<eng::GameObject> accrzCroco;  ///< carries an AccrzRewardCrocoHandler
    eng::Ref<eng::GameObject> accrzCrocoBg;
    std::string secondCroco;  ///< name of reward crocodile 2, for the bar and the congratulations
    int secondCrocoSkin = 0;  ///< its skin, given to dissolveCroco
    eng::Ref<eng::Image> crocoFillImage;  ///< progress bar, fill 0..1
    eng::Ref<eng::Image> crocoFillBg;
    eng::Ref<eng::Text> crocoFillName;      ///< which crocodile the bar earns
    eng::Ref<eng::Text> congratsCrocoText;  ///< on crocoCongrats
    eng::Ref<eng::Text> offerTitle;         ///< what the first screen offers
    /// The reward crocodile model; its animator has the bools "first", "second", "third".
    eng::Ref<eng::GameObject> dissolveCroco;
    /// Previews: element i - 1 shows accessory i.
    std::vector<eng::Ref<eng::GameObject>> glasses, neckbands;
    std::vector<std::string> glassesNames, neckbandNames;  ///< likewise, for offerTitle
    int currentCroco = 0;  ///< reward crocodile in progress: 1, 2, or 0 for none
    bool _startFill = false, _fillByVideo = false, _showNextFill = false;
    bool _up = false, _down = false;  ///< direction latches of the pulse
    int totalGlasses = 9, totalNeckbands = 6;
    int _currentGlassesReward = 0, _currentNeckbandReward = 0;

    /// Shows the next stage of the crocodile in progress (by video: reward of code 16).
    void CheckCrocoFill(bool byVideo);
    /// Rewards of codes 17, 22 and 23.
    void ClaimCrocoAfterVideo();
    void ClaimGlassesAfterVideo();
    void ClaimNeckbandAfterVideo();
    void WatchVideoForBoost();
    void WatchVideoToClaimCroco();
    void WatchVideoToClaimGlasses();
    void WatchVideoToClaimNeckband();
    /// Offer choice, with the rotation's side effects on ShowRewardPref.
    bool ShowCroco();
    bool ShowGlasses();
    bool ShowNeckbands();
    /// A uniformly drawn locked item 1..total (call only when one is locked).
    int RandomLockedGlassesForReward();
    int RandomLockedNeckBandsForReward();
    void ShowGlassesPanel(int index);
    void ShowNeckbandPanel(int index);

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
    void Update() override;

  private:
    void ShowCoinScreen();
    // Offers.
    void ChooseOffer();
    void SetCrocoCounter(int value);
    int CrocoCounter() const;
    void GrowFill();
    void EndStageFill(bool nextFillDelay);
    void Pulse();
    void CompleteStage();
    void UnlockRewardCroco();
    void ShowAccessoryOffer(const std::vector<eng::Ref<eng::GameObject>>& previews,
                            const eng::Ref<eng::GameObject>& claim, int index,
                            const std::string& title);
    void ClaimAccessory(const std::vector<eng::Ref<eng::GameObject>>& previews,
                        const eng::Ref<eng::GameObject>& claim, int glasses, int neckband);
    void StartNoThanksDelay();
    void StopNoThanksDelay();
    void RequestVideo(int code, const char* placement);
    eng::Routine NoThanksDelay();
    eng::Routine GetItDelay();
    eng::Routine NextFillDelay();
    eng::Routine CompletionRoutine();
    eng::RoutineHandle noThanksDelay_;

    void HideNextOnLastLevel();
    void ShowElapsedTime();
    void UnlockNextLevel();
    void LeavePlay();
    void LoadThroughLoading(const char* sceneName);
    eng::Routine AllButtonDelay();
};
