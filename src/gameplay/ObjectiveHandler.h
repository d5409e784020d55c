#pragma once
// The objective tracker of a mission level: the index of the current objective, the enemies
// left of a kill objective, a short screen flash between objectives, and the level-complete
// request when the last one is done. In free and destruction mode it only arranges its
// widgets.
#include <optional>
#include <string>

#include "platform/core/Component.h"

class AIShowForAttack;
class LevelIntro;
struct Objective;

namespace eng {
class Image;
class Text;
}  // namespace eng

class ObjectiveHandler : public eng::Component {
  public:
    /// The tracker of the current scene, or null.
    static ObjectiveHandler* instance();

    eng::Ref<eng::Image> toFade;  ///< full-screen flash between objectives
    int currentLevel = 0;         ///< stored level - 1 (0 above 19); for error reports
    bool Started = false;
    int Progress = 0;                          ///< index of the current objective
    int Enemies = 0;                           ///< enemies left of the current kill objective
    eng::Ref<eng::Text> enemytext;             ///< its parent is the enemy-counter panel
    eng::Ref<eng::Text> destructionPointText;  ///< its parent is the destruction panel
    eng::Ref<eng::Text> destructionPointAnim;
    bool fading = false;
    bool fadeIn = false;
    bool fadeOut = false;
    eng::Ref<LevelIntro> CurrentLevelIntro;
    bool SingleCall = false;

    /// Takes the level record from the intro and starts objective 0.
    void InitObjeiveMech(LevelIntro& intro);
    /// The current objective was reached (missions only).
    void Progressed();
    /// One enemy of the current kill objective died.
    void EnemyKilled();
    /// A scripted victim (no AI of its own) died: on a person level in a mission it counts
    /// once, however many blows landed. False when the level record cannot be read.
    bool ScriptedVictimKilled(AIShowForAttack& victim);
    /// The level's own case hook; no level has one.
    void level_caseScenerio() {}

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    int ObjectiveCount() const;
    const Objective* CurrentObjective() const;
    /// True when a kill does not count; a check that cannot be made returns its failure.
    bool KillIgnored(std::optional<std::string>* failure) const;
    bool NextObjective();
    void StartFlash();
    void FadeInStep(float dt);
    void FadeOutStep(float dt);
    void SetupObjective();
    void ShowEnemyPanel(bool on);
    void ShowEnemies();
};
