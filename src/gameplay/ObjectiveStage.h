#pragma once
// Shows the objects of one objective (its checkpoint, its marker) only while that objective
// is the tracker's current one, so that a checkpoint of a later objective cannot be reached
// early. A level designer's helper; the tracker knows nothing of it.
#include <vector>

#include "platform/core/Component.h"

class ObjectiveStage : public eng::Component {
  public:
    int stage = 0;  ///< index of the objective in the level's list
    std::vector<eng::Ref<eng::GameObject>> objects;

    void OnEnable() override;
    void Update() override;

  private:
    void Show(bool on);
    bool shown_ = true;
};
