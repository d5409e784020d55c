#pragma once
// Feeds real time to the material of its object's mesh renderer ("_UnscaledTime"), so that
// shader animations run on while the game is paused. It runs only if its object has a mesh
// renderer at its first frame, and stops for good when the object is deactivated.
#include "platform/core/Component.h"

namespace eng {
class MeshRenderer;
}

class ShaderUnscaledTime : public eng::Component {
  public:
    /// The renderer whose own material (its private copy) is fed.
    eng::Ref<eng::MeshRenderer> mat;
    bool _start = false;

    void Start() override;
    void Update() override;
    void OnDisable() override;
};
