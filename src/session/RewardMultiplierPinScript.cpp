/*
 * Turns a zone's multiplier into the offer on the level-complete panel, showing the product but
 * storing the bare factor.
 */
#include "session/RewardMultiplierPinScript.h"

#include <string>

#include "ads/GameAnalytics.h"
#include "gameplay/LevelManger.h"
#include "platform/ui/Text.h"
#include "profile/PrefsManager.h"
#include "session/LevelCompleteScript.h"

// A level without a reward entry cannot be offered: reported, and the offer stays as it was.
void RewardMultiplierPinScript::MultiplierAmount(int i) {
    int level = PrefsManager::GetCurrentLevel();
    LevelManger* lm = LevelManger::instance();
    LevelCompleteScript* panel = LevelCompleteScript::instance();
    // Levels count from 1 and rewards from 0, so level 1 reads reward[0]; level 0 would wrap to a
    // huge index, and the level < 1 test refuses it too.
    size_t index = static_cast<size_t>(level - 1);
    if (!lm || !panel || level < 1 || index >= lm->reward.size()) {
        GameAnalytics::NewErrorEvent(
            GAErrorSeverity::Error,
            "RewardMultiplierPinScript -- Current Level = " + std::to_string(level) +
                " no reward for this level or no level-complete panel");
        return;
    }
    if (eng::Text* t = panel->multiplyRewardText.Get())
        t->SetText(std::to_string(i * lm->reward[index]));
    // Stored even when the text is absent.
    panel->multipliedReward = i;
}
