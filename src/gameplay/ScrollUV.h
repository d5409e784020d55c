#pragma once
// Scrolls a shared material's main texture along u by `speed` a second (every renderer that
// draws with `mat` moves with it).
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/render/Material.h"

class ScrollUV : public eng::Component {
  public:
    eng::MaterialPtr mat;
    eng::Vec2 offset{0, 0};
    float speed = 0;  ///< texture lengths per second

    void Update() override;
};
