#pragma once
// Flowing water seen from the side: the main texture slides along u with game time.
#include "platform/core/Component.h"

namespace eng {
class Renderer;
}

class WaterAnimationForMain : public eng::Component {
  public:
    float scrollSpeed = 0.5f;      ///< texture lengths per second
    eng::Ref<eng::Renderer> rend;  ///< its own renderer, found at start

    void Start() override;
    void Update() override;
};
