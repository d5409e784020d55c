#pragma once
// Alternative level builder: instantiates the template of the stored level instead of
// activating a level root. Stored levels of 20 and above are reset to 1 first.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Template.h"

class LevelSpawningManager : public eng::Component {
  public:
    std::vector<eng::Template> levels;  ///< index = level number - 1

    /// Builds the template of the stored level (also the replay path).
    eng::GameObject* SpawnLevel();

    void Start() override;
};
