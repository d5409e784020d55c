#pragma once
// The step tutorial of the first mission levels. Its first child is the step panel and the
// panel's children are the steps, shown one at a time: level 1 opens on step 0 with the
// movement stick hidden; each step's button goes on to the next after a short pause, and the
// stick comes back with step 2. At level 3 a scene event starts the same sequence at step 1
// (ShowAfterTime), and finishing it there stores the mission tutorial as done. A player can
// skip it: that stores it as done at once.
#include "platform/core/Component.h"

class TutorialLevel : public eng::Component {
  public:
    eng::Ref<eng::GameObject> TouchPad;  ///< the movement control
    int counter = 0;                     ///< the current step

    /// Game seconds between one step's button and the next step.
    static constexpr float kStepPause = 1.5f;

    void Start() override;
    /// The step's button: on to the next step, or the end of the sequence.
    void ButtonClicked();
    /// Calls ButtonClicked after `time` seconds of game time.
    void ShowAfterTime(float time);
    /// Shows the step panel and, while there is one, step `counter`.
    void EnableObjectNow();
    /// Hides every step and the step panel.
    void Offobjective();
    /// The player does not want the tutorial: everything it hid comes back, nothing more is
    /// scheduled, and the mission tutorial is stored as done.
    void SkipTutorial();

  private:
    eng::GameObject* StepPanel() const;
    int StepCount() const;
    void HideSteps();
};
