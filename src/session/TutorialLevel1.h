#pragma once
// The viewpoint tutorial of mission level 2: while the mission tutorial is not done, its
// first child (the explanation, with everything in it) shows, the objects that would
// distract from the lesson are hidden, and `Camera` looks from the viewpoint `position`
// until the explanation's button closes it.
#include <vector>

#include "platform/core/Component.h"

class TutorialLevel1 : public eng::Component {
  public:
    eng::Ref<eng::GameObject> Camera;
    eng::Ref<eng::GameObject> position;  ///< the viewpoint
    std::vector<eng::Ref<eng::GameObject>> ObjectDiable;
    /// Hints that belong to the same lesson elsewhere (the target button's hand): a skip
    /// hides them too.
    std::vector<eng::Ref<eng::GameObject>> hideOnSkip;

    void Start() override;
    /// Closes the explanation (its first child).
    void ButtonClicked();
    /// The player does not want the tutorial: the explanation and its hints go, what it hid
    /// comes back, and the mission tutorial is stored as done.
    void SkipTutorial();

  private:
    eng::GameObject* FirstChild() const;
};
