#pragma once
// The locomotion package's input: every frame the AnimalController on the same object asks it
// to read the movement axes and the named buttons and pass them on. Default buttons and keys
// (mapped in the input manager on Awake when mapDefaultKeys): "Attack" x (random attack),
// "Action" e (use the action zone), "Jump" space, "Run" z (toggles walk / run), "Sprint"
// left shift (held).
//
// Extension: derive and override ReadInput to replace the whole step, or ReadMovement /
// ReadButtons to replace one half; the helpers below read single inputs.
#include <string>

#include "platform/core/Component.h"

namespace eng {

class AnimalController;

class AnimalInput : public Component {
  public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    std::string attackButton = "Attack";
    std::string actionButton = "Action";
    std::string jumpButton = "Jump";
    std::string runButton = "Run";
    std::string sprintButton = "Sprint";
    bool mapDefaultKeys = true;

    void Awake() override;
    /// The per-frame input step; the animal calls it before it moves.
    virtual void ReadInput(AnimalController& animal);

  protected:
    virtual void ReadMovement(AnimalController& animal);
    virtual void ReadButtons(AnimalController& animal);

    float Axis(const std::string& name) const;
    bool Pressed(const std::string& button) const;
    bool Held(const std::string& button) const;
};

}  // namespace eng
