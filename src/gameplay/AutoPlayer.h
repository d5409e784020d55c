#pragma once
// A bot that plays the current level through the player's own input: it closes the objective
// statement, steers the crocodile with the held "Horizontal"/"Vertical" axes (relative to the
// follow camera, along the navigation mesh path when there is one), clicks the HUD's bite and
// strike buttons in range, presses on through the level-complete panel, and ends the run
// when an end-of-level panel shows. It reads each tutorial step and presses on, and does not
// steer while the movement stick is off the screen. In free mode it goes for the creatures its
// quests count, claims completed quests and closes the level-up panel.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/ui/WidgetQuery.h"

namespace eng {
class GameObject;
}

class AutoPlayer : public eng::Component {
  public:
    /// Exit codes of the run.
    static constexpr int kComplete = 0;
    static constexpr int kFailed = 1;
    static constexpr int kTimedOut = 2;
    /// Game seconds past the level's time limit before the bot gives up on the run.
    float graceSeconds = 30;
    /// Ends the run once it has pressed on from the level-complete panel; false leaves the
    /// program running (a script goes on in the next scene).
    bool leaveAfterLevel = true;

    void Start() override;
    void Update() override;

    /// A victim still worth chasing: present, not dead, not held in the jaws.
    static bool Alive(const eng::GameObject* go);

  private:
    // What the player sees, laid out once for the frame's questions (kept only in Update).
    eng::GameObject* FindShown(std::string_view name);
    bool Visible(std::string_view name) { return FindShown(name) != nullptr; }
    bool Click(std::string_view name);

    bool CheckEnd();
    void Finish(int code, const std::string& what);
    void Log(const std::string& what);
    void PressThroughComplete();
    void ClickPanels();
    void FollowTutorial();
    // Free mode (AutoPlayer_FreeMode.cpp).
    void FreeModePanels();
    eng::GameObject* FreeModeTarget(eng::Vec3 from) const;
    void GiveUpOnRunaways(eng::GameObject* target, float distance);
    bool Ignored(const eng::GameObject* go) const;
    void UseAbilities(float distance);
    eng::GameObject* CurrentTarget(eng::Vec3 from) const;
    void SteerTo(eng::GameObject& croc, eng::Vec3 goal);
    eng::Vec3 NextCorner(eng::Vec3 from, eng::Vec3 goal) const;
    void Hold(float h, float v);
    void Attack(eng::GameObject& croc, eng::GameObject& target);
    bool Unstick(eng::Vec3 at);
    float Elapsed() const;
    void Report(eng::GameObject& croc, eng::GameObject& target);
    void ReportIdle();

    std::optional<eng::ScreenSnapshot> screen_;
    // The mode of the level it plays (the menus set it before the level starts).
    bool freeMode_ = false;
    bool destruction_ = false;
    double startTime_ = 0;
    float nextClick_ = 0;
    float nextBite_ = 0;
    float nextStrike_ = 0;
    float stuckCheck_ = 0;
    float sidestepUntil_ = 0;
    float sidestepSign_ = 1;
    float nextReport_ = 0;
    eng::Vec3 lastPosition_;
    bool runOn_ = false;
    bool done_ = false;
    double completeSince_ = -1;  ///< unscaled time the complete panel appeared
    double tutorialSince_ = -1;  ///< unscaled time the tutorial step on show appeared
    // Free mode: prey that outran the bot is left alone for a while.
    eng::Ref<eng::GameObject> chased_;
    float chasedSince_ = 0;
    float nextAbility_ = 0;
    int nextAbilityIndex_ = 0;
    std::vector<std::pair<eng::Ref<eng::GameObject>, float>> ignored_;  ///< until (game s)
};
