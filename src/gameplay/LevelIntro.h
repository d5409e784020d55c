#pragma once
// The record and intro of one level root. Activating the root runs the intro: objects shown
// for a camera shot, then the level record is handed to the objective tracker. In destruction
// mode the intro only hides what that mode does not use.
#include <string>
#include <vector>

#include "gameplay/Level.h"
#include "platform/core/Component.h"

namespace eng {
class Camera;
}

class LevelIntro : public eng::Component {
  public:
    eng::Ref<eng::Camera> Cam;                         ///< intro camera
    std::vector<eng::Ref<eng::GameObject>> ToEnable;   ///< shown during the intro only
    std::vector<eng::Ref<eng::GameObject>> ToDisable;  ///< hidden during the intro
    eng::Ref<eng::GameObject> CamDummie;               ///< intro camera rig
    bool DontRotate = false;
    float delay = 3;                    ///< seconds of game time until the intro ends
    float enableDelay = 0;              ///< designer value; nothing reads it
    float disableThingDelay = 0;        ///< seconds until ToDisable is hidden
    eng::Ref<eng::Transform> Position;  ///< mission spawn point
    bool AutoAttach = true;
    float DelayTime = 3;                       ///< seconds until the session shows the statement
    int LevelWiseCoin = 0;                     ///< designer value; nothing reads it
    float LevelTime = 180;                     ///< time limit, seconds
    std::string hintSprite;                    ///< sprite name for the session's two hint images
    std::string Statment;                      ///< objective statement
    eng::Ref<eng::Transform> destructModePos;  ///< destruction-mode spawn point
    int destructionLevelPoints = 0;
    std::vector<eng::Ref<eng::GameObject>> toDisableInDestructMode;
    Level LevelProperties;

    /// Ends the intro: restores the objects and hands the record to the tracker.
    void end();
    /// Hides the ToDisable objects.
    void hide();

    void OnEnable() override;
    void Start() override;

  private:
    static void SetAll(const std::vector<eng::Ref<eng::GameObject>>& objects, bool active);
};
