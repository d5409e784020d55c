// The bot's free mode: the level-up panel, opening the quest panel when its badge (or the
// tutorial's hand) shows and claiming what is complete, and a preference for creatures that
// an open quest counts.
#include <fmt/format.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "gameplay/AIShowForAttack.h"
#include "gameplay/AutoPlayer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "profile/PrefsManager.h"
#include "session/UIManagerObject.h"

using eng::GameObject;
using eng::Vec3;

namespace {

constexpr float kQuestDetour = 120;   // metres the bot goes out of its way for a quest's kind
constexpr float kChasePatience = 12;  // game seconds to catch a victim before leaving it
constexpr float kIgnoreSeconds = 45;
constexpr float kChaseStarts = 25;     // metres
constexpr float kAbilityRange = 6;     // metres to a victim for an ability
constexpr float kAbilityInterval = 6;  // game seconds between abilities
constexpr float kStrikeReach = 6;      // metres: close enough that the strike can take it

// The kinds the open (not complete) quest slots count: read from the profile once per look
// around, not once per creature.
struct OpenQuests {
    const UIManagerObject& ui;
    std::optional<std::vector<QuestAnimal>> kinds;

    bool Want(const AIShowForAttack& creature) {
        if (!kinds) {
            kinds.emplace();
            for (int s = 0; s < static_cast<int>(ui.currentQuestsUi.size()); ++s) {
                const FreeModeQuest* q = ui.QuestOfSlot(s);
                if (q && PrefsManager::GetCurrentQuestEnemyCount(s) < q->enemyCount)
                    kinds->push_back(q->questAnimal);
            }
        }
        for (QuestAnimal kind : *kinds)
            if (Matches(kind, creature)) return true;
        return false;
    }
};

}  // namespace

void AutoPlayer::FreeModePanels() {
    if (Visible("LevelUpCongrats") && Click("LevelUpOkButton"))
        return Log(fmt::format("level up: experience level {}", PrefsManager::ExpLevelNo()));
    if (Visible("QuestPanel")) {
        for (int s = 0; s < 8; ++s)
            if (Click("ClaimButton" + std::to_string(s)))
                return Log(fmt::format("claimed the quest of slot {}, {} coins", s,
                                       PrefsManager::GetCoinsValue()));
        if (Click("QuestCloseButton")) Log("closed the quest panel");
        return;
    }
    if ((Visible("QuestAlert") || Visible("QuestHandPointer")) && Click("QuestButton"))
        Log("opened the quest panel");
}

// The nearest creature an open quest counts, when one is near enough; else the nearest.
GameObject* AutoPlayer::FreeModeTarget(Vec3 from) const {
    UIManagerObject* ui = UIManagerObject::instance();
    std::optional<OpenQuests> open;
    if (ui) open.emplace(OpenQuests{*ui, std::nullopt});
    GameObject* nearest = nullptr;
    GameObject* wanted = nullptr;
    float nearestD = std::numeric_limits<float>::max(), wantedD = kQuestDetour * kQuestDetour;
    for (const char* tag : {"EatAble", "EatAbleAnimal"})
        for (GameObject* go : GameObject::FindGameObjectsWithTag(tag)) {
            if (!go) continue;
            Vec3 d = go->transform().position() - from;
            float sq = d.x * d.x + d.z * d.z;
            // No nearer than the best so far of either kind: it changes neither choice, so
            // its (costlier) state is not looked at.
            if (sq >= nearestD && sq >= wantedD) continue;
            if (!Alive(go) || Ignored(go)) continue;
            if (sq < nearestD) nearestD = sq, nearest = go;
            auto* kind = go->GetComponent<AIShowForAttack>();
            if (open && kind && sq < wantedD && open->Want(*kind)) wantedD = sq, wanted = go;
        }
    return wanted ? wanted : nearest;
}

bool AutoPlayer::Ignored(const GameObject* go) const {
    float now = Elapsed();
    for (const auto& [ref, until] : ignored_)
        if (ref.Get() == go && now < until) return true;
    return false;
}

// A victim that keeps running as fast as the crocodile is not caught by following it.
void AutoPlayer::GiveUpOnRunaways(GameObject* target, float distance) {
    float now = Elapsed();
    // Patience counts once the victim is near: walking up to it is not chasing.
    if (target != chased_.Get() || distance > kChaseStarts) {
        chased_ = target;
        chasedSince_ = now;
        return;
    }
    if (distance < kStrikeReach || now - chasedSince_ < kChasePatience) return;
    std::erase_if(ignored_, [now](const auto& e) { return !e.first || now >= e.second; });
    ignored_.emplace_back(target, now + kIgnoreSeconds);
    chased_ = nullptr;
    Log(fmt::format("gave up chasing {} after {:.0f} s", target->name(), kChasePatience));
}

// Close to a victim, the next ability that has a charge left, one every few seconds.
void AutoPlayer::UseAbilities(float distance) {
    static const char* const kButtons[] = {"FireEffectButton", "SnowEffectButton", "FireBallButton",
                                           "VenomEffectButton", "AirFireEffectButton"};
    float now = Elapsed();
    if (distance > kAbilityRange || now < nextAbility_) return;
    for (int k = 0; k < 5; ++k) {
        int n = (nextAbilityIndex_ + k) % 5;
        if (PrefsManager::GetAbilityStatus(n) <= 0 || !Click(kButtons[n])) continue;
        nextAbility_ = now + kAbilityInterval;
        nextAbilityIndex_ = n + 1;
        Log(fmt::format("used {} ({} charges left)", kButtons[n],
                        PrefsManager::GetAbilityStatus(n)));
        return;
    }
}
