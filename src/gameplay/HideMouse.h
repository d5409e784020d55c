#pragma once
// Takes the pointer out of the way while it plays no part: hidden and kept inside the window
// from its first frame on, every frame; Escape gives it back (visible and free) and takes it
// again. Switched off, it gives the pointer back, so that no screen after it is left without
// one. The play scene keeps it on only while a gamepad drives play (EnableWithGamepad).
#include "platform/core/Component.h"

class HideMouse : public eng::Component {
  public:
    /// True while Escape has given the pointer back.
    bool released() const { return released_; }

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

  private:
    void Apply() const;

    bool released_ = false;
};
