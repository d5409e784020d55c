#pragma once
// Flowing water: the main texture of its renderer's material slides along v with game time.
#include "platform/core/Component.h"

namespace eng {
class Renderer;
}

class WaterAnimation : public eng::Component {
  public:
    float scrollSpeed = 0.5f;      ///< texture lengths per second
    eng::Ref<eng::Renderer> rend;  ///< its own renderer, found at start

    void Start() override;
    void Update() override;
};
