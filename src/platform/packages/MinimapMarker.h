#pragma once
// A minimap / HUD marker on a scene object: an icon and a colour the HUD draws at the
// object's position relative to the player. It is listed in the MarkerRegistry while it is
// enabled (and its object active) and shown; RemoveMarker takes it off for good.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

namespace eng {

class MinimapMarker : public Component {
  public:
    std::string icon;  ///< sprite name
    Color color = Color::White();
    /// Drawn at the edge of the map when out of range, rather than dropped.
    bool keepOnEdge = false;

    /// Shows or hides the marker without removing it.
    void EnableMarker() { shown_ = true; }
    void DisableMarker() { shown_ = false; }
    bool shown() const { return shown_ && !removed_ && isActiveAndEnabled(); }
    /// Takes the marker off the map for good (the component is destroyed).
    void RemoveMarker();
    bool removed() const { return removed_; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    bool shown_ = true;
    bool removed_ = false;
};

}  // namespace eng
