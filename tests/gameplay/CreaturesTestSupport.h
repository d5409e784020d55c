#pragma once
// A small play scene for the crocodile and its victims: ground, the session controller with
// the HUD widgets these Parts touch, the objective tracker, the level manager with one level
// root, and the real player crocodile (scenes/PlayerFactory). Each world owns its own
// headless application, so a table of cases can build one world per case.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "gameplay/Level.h"
#include "platform/core/Application.h"
#include "platform/core/MathTypes.h"

namespace eng {
class GameObject;
class Image;
class Scene;
class Text;
}  // namespace eng
class LevelIntro;
class LevelManger;
class ObjectiveHandler;
class PredatorAnimal;
class PredatorInput;
class StartElesticAttack;
class UIManagerObject;

namespace creatures {

struct LevelSetup {
    std::string mode = "challange";
    int number = 2;
    LevelType type = LevelType::Human;
    /// Enemies of the kill objective; 0 makes the one objective a checkpoint.
    int enemies = 3;
    /// The intro hands the level record to the tracker at once; false keeps it in the intro.
    bool handOver = true;
    int destructionTarget = 0;
    /// Accessories worn by the selected crocodile.
    int glasses = 0, neckBand = 0;
};

class CreatureWorld {
  public:
    explicit CreatureWorld(const LevelSetup& setup = {});
    ~CreatureWorld();

    eng::Application& app() { return *app_; }
    eng::Scene& scene() { return *scene_; }

    /// Instantiates a prey template at `at` (the crocodile stands at the origin facing +z,
    /// its jaw about 1.6 m ahead).
    eng::GameObject* Spawn(std::string_view kind, eng::Vec3 at);
    /// Runs frames for `seconds` of the virtual clock.
    void RunFor(double seconds);
    /// Runs frames for `seconds` of game time (longer in slow motion).
    void RunForGameTime(double seconds);
    /// Runs frames until `done` or `seconds` of real time have passed; true when done.
    template <class Pred>
    bool RunUntil(Pred done, double seconds) {
        double end = app_->time().realtimeSinceStartup + seconds;
        while (!done()) {
            if (app_->time().realtimeSinceStartup >= end) return false;
            app_->Step();
        }
        return true;
    }
    /// Analytics error events whose message starts with `prefix`.
    int ErrorsStartingWith(std::string_view prefix) const;
    std::string FirstErrorStartingWith(std::string_view prefix) const;
    int vibrations() const;

    UIManagerObject* ui = nullptr;
    ObjectiveHandler* tracker = nullptr;
    LevelManger* level = nullptr;
    LevelIntro* intro = nullptr;
    eng::GameObject* player = nullptr;
    PredatorAnimal* animal = nullptr;
    PredatorInput* input = nullptr;
    StartElesticAttack* predator = nullptr;
    eng::GameObject* camera = nullptr;
    eng::Image* healthFill = nullptr;
    eng::Image* staminaFill = nullptr;
    eng::Text* failText = nullptr;

  private:
    void BuildScene(eng::Scene& s, const LevelSetup& setup);
    void BuildSession(eng::Scene& s);
    void BuildLevelRoot(eng::Scene& s, const LevelSetup& setup);

    std::unique_ptr<eng::Application> app_;
    eng::Scene* scene_ = nullptr;
};

}  // namespace creatures
