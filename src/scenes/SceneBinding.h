#pragma once
// A designer's binding: runs a call when its object first becomes active and starts, as an
// event wired in an editor would (e.g. starting the coin respawn cycle with the coins), and
// another each time it is switched off.
#include <functional>

#include "platform/core/Component.h"

class SceneBinding : public eng::Component {
  public:
    std::function<void()> onStart;
    std::function<void()> onDisable;
    void Start() override {
        if (onStart) onStart();
    }
    void OnDisable() override {
        if (onDisable) onDisable();
    }
};
