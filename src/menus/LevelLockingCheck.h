#pragma once
// One level button of a level list: whenever it becomes active it reads the highest unlocked
// level of the track the list shows and sets its overlays. Levels up to that one are
// playable and the highest of them is highlighted, the next one shows the lock overlay (its
// video unlocks it for good) and the ones after it the try overlay (a video opens one play).
#include "platform/core/Component.h"

namespace eng {
class Button;
}

class LevelLockingCheck : public eng::Component {
  public:
    int ID = 0;  ///< level number of the button (1-based)
    eng::Ref<eng::GameObject> currentLevel;
    eng::Ref<eng::GameObject> lockLevel;
    eng::Ref<eng::GameObject> tryLevel;
    int LockingValue = 0;

    /// Highest unlocked level of the track stored under "selectMode" (0 missions,
    /// 1 destruction, 2 the third track).
    static int UnlockedOfSelectedTrack();

    /// Try overlay: requests the one-play video for this level.
    void TempUnlock();
    /// The state a video unlock gives: playable, no overlay.
    void OpenForPlay();

    void OnEnable() override;

  private:
    eng::Button* LevelButton() const;
};
