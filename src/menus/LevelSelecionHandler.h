#pragma once
// The level-selection canvas: the mode panel (free, coins, mission, destruction), the two
// level lists with their lock state, and the video unlocks of locked content (free mode,
// the coins-mode entry, the next level for good, a further level for one play).
#include <vector>

#include "platform/core/Component.h"

class LevelLockingCheck;

namespace eng {
class Animation;
class ScrollRect;
class Text;
}  // namespace eng

class LevelSelecionHandler : public eng::Component {
  public:
    /// The controller of the current menu scene, or null.
    static LevelSelecionHandler* instance();

    std::vector<eng::Ref<eng::GameObject>> Levels;          ///< 0 mission list, 1 destruction list
    std::vector<eng::Ref<LevelLockingCheck>> LevelContent;  ///< mission buttons, level order
    std::vector<eng::Ref<LevelLockingCheck>> LevelContentDestruction;
    eng::Ref<eng::GameObject> Modes;
    eng::Ref<eng::GameObject> errorOnMode;
    eng::Ref<eng::GameObject> freeLockImage;
    eng::Ref<eng::GameObject> loading;
    eng::Ref<eng::Text> coinsValue;
    eng::Ref<eng::Animation> levelsAnim;
    int tempLevelNo = 0;

    /// "freeModeUnlocked": 1 once free mode was unlocked by a video.
    static int freeModeUnlocked();
    static void freeModeUnlocked(int value);

    void FreeMode();
    void CoinsMode();
    /// Mission (0) and destruction (1) buttons.
    void ChallangeMode(int modselect);
    /// Opens the level list of track `modselect`.
    void ModeSelected(int modselect);
    void WatchVideoToUnlockFreeMode();
    /// Reward of code 18.
    void UnlockFreeModeAfterVideo();
    /// Reward of code 29: the coins-mode entry.
    void unlockFreeModeOnVideo();
    /// Reward of code 9: the next locked level of the stored mode's list, for good.
    void UnlockLevelonVideo();
    /// Reward of code 11: the level chosen by TempUnlock, for one play.
    void UnlockTempLevelOnVideo();

    /// The lock overlay's button of the next level (code 9) and the coins-mode error
    /// panel's button (code 29).
    void WatchVideoToUnlockNextLevel();
    void WatchVideoToUnlockCoinsMode();
    /// Back from a level list to the mode panel.
    void ShowModes();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    /// ModeSelected without its click: the way back from a level to its list.
    void OpenLevelList(int modselect);

  private:
    eng::ScrollRect* ListScroll(int index) const;
};
