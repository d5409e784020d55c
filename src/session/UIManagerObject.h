#pragma once
// The in-level session controller of the play scene: opens the session (HUD by mode, the
// typed objective statement with time frozen, level-start analytics), keeps the HUD up to
// date for gameplay, runs the gift button and the pause menu, and ends the level (complete,
// fail, time up, continue, replay, home). Split by concern:
//   UIManagerObject_Session.cpp    opening, statement, real-time wait
//   UIManagerObject_Hud.cpp        bars, points, abilities, pause menu
//   UIManagerObject_Gift.cpp       the recurring gift button
//   UIManagerObject_EndOfLevel.cpp end-of-level panels and scene changes
//   UIManagerObject_Experience.cpp free-mode experience bar and level-up
//   UIManagerObject_Quests.cpp     free-mode quests
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Template.h"
#include "session/FreeModeQuest.h"

class AIShowForAttack;

namespace eng {
class Button;
class Camera;
class Image;
class RectTransform;
class Text;
}  // namespace eng

/// One slot of the quest panel.
struct QuestDetails {
    eng::Ref<eng::Image> enemyImage;
    eng::Ref<eng::Image> fillImage;  ///< progress 0..1
    eng::Ref<eng::Text> enemyCount;  ///< "count / target"
    eng::Ref<eng::Text> infoText;
    eng::Ref<eng::Text> rewardText;
    eng::Ref<eng::Button> claimbtn;
    eng::Ref<eng::GameObject> claimAnim;
};

/// The creatures some quests place in the world, and where: per quest kind, a template and
/// its placement points (one point, or one creature at every point for sheep and zebras).
struct FreeModeQuestAnimals {
    struct Placement {
        eng::Template creature;
        std::vector<eng::Ref<eng::Transform>> at;
    };
    std::array<Placement, 15> byKind;
};

class UIManagerObject : public eng::Component {
  public:
    /// The session controller of the current scene, or null.
    static UIManagerObject* instance();

    // --- session and HUD ---
    eng::Ref<eng::GameObject> touchpad;
    eng::Ref<eng::GameObject> pauseMenu;
    eng::Ref<eng::GameObject> ObjectivePanel;
    eng::Ref<eng::GameObject> destructionObjectivePanel;
    eng::Ref<eng::Text> objectiveText;   ///< typed-out statement
    eng::Ref<eng::Text> objectiveText2;  ///< full statement at once
    eng::Ref<eng::Text> destructionObjectiveText;
    eng::AudioClipPtr ticksound;
    eng::Ref<eng::GameObject> destructionCutScene;  ///< carries one Animation
    eng::Ref<eng::GameObject> attackbutton;
    eng::Ref<eng::GameObject> attackTutorial;
    std::vector<eng::Ref<eng::RectTransform>> originalButton;
    std::vector<eng::Ref<eng::RectTransform>> customPosition;
    eng::Ref<eng::Text> timerText;
    float timer = 200;
    int currLevel = 0;
    eng::Ref<eng::GameObject> healthBar;   ///< carries a filled image
    eng::Ref<eng::GameObject> staminaBar;  ///< carries a filled image
    eng::Ref<eng::Image> warningImage;
    eng::Ref<eng::GameObject> skipButton;
    eng::Ref<eng::Image> runbutton;
    std::string run, walk;                   ///< sprite names of runbutton
    eng::Ref<eng::GameObject> pointcounter;  ///< its first child holds the text
    eng::Ref<eng::GameObject> textEffect;
    std::vector<eng::Ref<eng::GameObject>> PerfactAttacksound;
    int pointsCounterChecking = 0;
    bool isEffectOn = false;
    std::vector<eng::Ref<eng::Text>> AllAbilityCount;  ///< index = ability number
    eng::Ref<eng::GameObject> fireEffectButton, snowEffectbutton, FireBallButton, VenomEffectValue,
        AirFireEffect;
    eng::Template _smokeEffect;
    eng::Ref<eng::GameObject> smokeEffect;
    eng::Ref<eng::Image> hintImage, hintImage2;
    eng::Ref<eng::Camera> uicamera;
    eng::Ref<eng::GameObject> rcc_canvas;
    eng::Ref<eng::GameObject> HudCanvas;  ///< may be absent
    eng::Ref<eng::GameObject> MiniMap;    ///< carries a canvas group
    eng::Ref<eng::GameObject> giftBtn;
    float giftTime = 75;      ///< seconds the gift button stays visible
    float giftHideTime = 45;  ///< seconds it stays hidden
    eng::Ref<eng::Text> giftTimeText;
    eng::Ref<eng::Text> giftAmountText;
    eng::Ref<eng::GameObject> giftCongratsPanel;
    float _giftTime = 0;
    bool _startGiftTimer = false;
    bool _once = false;
    bool _objectiveSkipped = false;
    eng::Ref<eng::GameObject> DrinkWater, EatButton, LieDown;

    // --- end of level ---
    eng::Ref<eng::GameObject> levelCompleteMenu;
    eng::Ref<eng::GameObject> levelFailMenu;
    eng::Ref<eng::Text> LevelfailSetment;
    std::string statment;
    eng::Ref<eng::GameObject> ContinuePannel;
    eng::Ref<eng::GameObject> timeupsDialog;
    eng::Ref<eng::GameObject> Loading;  ///< carries the loading screen in its children
    eng::Ref<eng::GameObject> CompleteText;
    bool _completeFnCalled = false;
    bool _failedFnCalled = false;
    /// A level-complete has been asked for: the level is won and no other ending may start.
    bool _levelWon = false;

    // --- experience (free mode) ---
    int expDifference = 100;  ///< level n needs n x expDifference points
    eng::Ref<eng::GameObject> expBarBg;
    eng::Ref<eng::Text> expLevelNo;
    eng::Ref<eng::Text> expText;
    eng::Ref<eng::Image> expBarFill;
    eng::Ref<eng::Text> expAnimText;  ///< "+N" of the points just gained
    eng::Ref<eng::GameObject> levelUpCongrats;
    eng::Ref<eng::GameObject> awesomeText;
    eng::Ref<eng::Text> congratsLevelNo;
    eng::Ref<eng::Text> congratsNextExp;
    eng::Ref<eng::GameObject> freeModeTutorialObj;

    // --- free-mode quests ---
    std::vector<FreeModeQuest> allQuests;
    std::vector<QuestDetails> currentQuestsUi;  ///< one per slot
    FreeModeQuest tutorialQuest;                ///< slot 0 while the tutorial runs
    FreeModeQuestAnimals freeModeQuestAnimals;
    eng::Ref<eng::GameObject> questBtn;
    eng::Ref<eng::GameObject> questPanel;
    eng::Ref<eng::GameObject> questAlert;  ///< badge on the quest button
    eng::Ref<eng::GameObject> popUpAlertBg;
    eng::Ref<eng::Image> popUpAlertImg;
    eng::Ref<eng::Image> popUpFillBar;
    eng::Ref<eng::Text> popUpTitle;
    eng::Ref<eng::Text> popUpCount;
    eng::Ref<eng::GameObject> questCompleted;
    /// What the creature eaten during the tutorial was (its body is gone by the time the
    /// quest panel shows it).
    std::optional<CreatureKinds> tutorialAi;

    /// The free-mode statement.
    static constexpr const char* kFreeModeStatement =
        "Complete Quest And Get More Experience Points By Eating As Much Creatures As You Can "
        "For Your Next Level Up!";

    // Session (UIManagerObject_Session.cpp).
    /// Shows the objective statement of the mode with time frozen.
    void ShowStatment();
    /// Types the statement into objectiveText, 0.04 s of real time per character.
    eng::Routine TextSteps(std::string ObjectiveStatments);
    void SkipObjectivePanel();
    void DisableObjectivePanel();
    void ShowDialog(const std::string& objectiveStatment);
    /// Ends on the first frame at which real time has advanced by `time` seconds.
    static eng::Routine WaitForRealSeconds(float time);

    // HUD (UIManagerObject_Hud.cpp).
    void UpdateHealthBar(float value);  ///< 0..1
    void UpdateStaminAmount(float value);
    void WarningHealth(bool isTrue);
    void RunSpriteSet(bool isrun);
    /// Adds points: shown on the counter; above 1000 outside free mode the objective is
    /// reached; in free mode they are paid as coins.
    void PointsCounter(int point);
    void MakeAllEffectDisable();
    void OffEffect();

    // Verbs for gameplay (UIManagerObject_Hud.cpp): what it asks of the HUD, so that it never
    // handles the session's widgets itself.
    /// Shows one perfect-attack word picked at random, alone (any other goes at once), for
    /// kPraiseSeconds of game time.
    void ShowRandomPraise();
    /// Shows or hides the attack hint.
    void ShowAttackTutorial(bool on);
    /// Puts the level's hint picture into both hint images.
    void SetHintSprite(const std::string& sprite);
    /// Shows the points counter (free mode's scoring).
    void ShowPointsCounter();
    /// Shows the destruction smoke at `position`, unless it is showing already.
    void ShowSmokeAt(eng::Vec3 position);
    /// The one-shot action buttons that gameplay hides once used.
    enum class ActionButton { DrinkWater, Eat, LieDown };
    void HideActionButton(ActionButton button);
    static constexpr float kPraiseSeconds = 1.5f;
    /// Shows "AD" for 0, else the count.
    void UpdateAbilityCount(int count, int AbilityNo);
    void UpdateFireEffectValue(float fillValue);
    void UpdateSnowEffectValue(float fillValue);
    void UpdateFireBallEffectValue(float fillValue);
    void UpdateVenomEffectValue(float fillValue);
    void UpdateAirFireEffectValue(float fillValue);
    /// While an ability runs or refills its button takes no press and shows its gauge.
    void LockAbilityButton(int AbilityNo, bool locked);
    void HideGamePlay();
    void ShowGamePlay();
    void ShowPauseMenu();
    void HidePauseMenu();
    void ChangeTimeScale();

    // Gift button (UIManagerObject_Gift.cpp).
    /// Waits the whole seconds of `waitTime` of wall-clock time, then opens a visible phase.
    void StartGiftVideo(float waitTime);
    void WatchVideoForGift();
    /// Pays 50..500 coins after the gift video.
    void GiveGiftAfterVideo();
    /// "0" + minutes + " : " + two-digit seconds, e.g. 75.5 -> "01 : 15".
    static std::string GiftCountdownText(float secondsLeft);

    // Experience (UIManagerObject_Experience.cpp).
    /// Free mode: `exp` points for a creature eaten or killed; the level rises at most once
    /// per call, the surplus carried over.
    void AddExperience(int exp);
    void LevelUpOk();
    /// The "+N" pop-up for 1 s of game time.
    eng::Routine ExpAnim(int exp);
    /// Leaves the level for the next one, then shows the panel after 2 s of wall-clock time.
    void LevelUp();
    /// The bar, every frame in free mode.
    void UpdateExperienceBar();

    // Quests (UIManagerObject_Quests.cpp).
    /// Free mode: a creature eaten or killed counts for the first slot of its kind that is
    /// not complete (none during the tutorial).
    void CheckCurrentQuests(const AIShowForAttack& enemy);
    void ClaimQuest(int index);
    void ShowHideQuestPanel();
    /// Gives slot `questNum` the first open quest no slot holds (the whole list opens again
    /// when none is left).
    void UpdateQuestUi(int questNum);
    void SetQuestUi();
    /// Places the target creatures of the quest in slot `index`; returns what went wrong.
    std::string SpawnRequiredAnimal(int index);
    void ShowPopUpAlert(int questNo);
    /// The quest of a slot, or null for an empty one.
    const FreeModeQuest* QuestOfSlot(int slot) const;

    // End of level (UIManagerObject_EndOfLevel.cpp).
    /// Asks for the level-complete panel after `time` s of game time. The level is won from
    /// here on: a fail asked for earlier and still pending is dropped, later ones are ignored.
    void ShowLevelCompleteAfter(float time);
    /// True once the level is won; the crocodile takes no more input.
    bool LevelWon() const { return _levelWon; }
    void ShowLevelComplete();
    void ShowLevelFailAfter(float time, const std::string& LevelFailStatment);
    void LevelFail();
    void ShowTimeUpAfter(float time);
    void ShowTimeUps();
    void HideLevelComplete();
    void ShowContinue();
    void HideContinue();
    /// Closes the fail panel and play resumes: time scale 1, the play controls back.
    void Reset();
    void ReplayButtonEvent();
    void RedirectHome();
    void RedirectToHome();
    eng::Routine InterstitialDelay();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    /// Escape opens and closes the pause menu.
    void EscapeKey();

  private:
    // Session.
    void OpenFreeSession();
    void SetUpQuests();
    bool AssignFirstOpen(int questNum);
    void OpenDestructionSession();
    void OpenMissionSession();
    void ArrangeButtons();
    void OpenPanel(eng::GameObject* panel);
    eng::Routine AutoClose();
    // HUD.
    static void SetFill(const eng::Ref<eng::GameObject>& go, bool firstChild, float value);
    void HidePraise();
    void ShowPointsEffect(int point);
    void SetUiCameraClear(bool solid);
    void PlayClick();
    // Gift.
    void GiftCountdown();
    // End of level.
    void EndAsWon();
    void SendLevelEndEvents(bool complete);
    void LoadThroughLoading(const std::string& sceneName);
};
