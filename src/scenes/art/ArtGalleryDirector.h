#pragma once
// Keeps the art gallery moving: jaws open and close, coins spin, one-shot effects replay and
// the water scrolls. Everything it drives is referenced weakly and skipped once gone.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"

namespace eng {
class ParticleSystem;
class Transform;
}  // namespace eng
class ProceduralRig;

class ArtGalleryDirector : public eng::Component {
  public:
    std::vector<eng::Ref<ProceduralRig>> biters;          ///< jaws open and close
    std::vector<eng::Ref<eng::Transform>> spinners;       ///< turn about their up axis
    std::vector<eng::Ref<eng::ParticleSystem>> oneShots;  ///< played again every few seconds
    eng::MaterialPtr water;                               ///< its waves scroll
    float biteRate = 3.93f;  ///< radians per second: the jaw is wide open at 2 s

    void Update() override;

  private:
    float replay_ = 0;
};
