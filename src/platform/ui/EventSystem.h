#pragma once
// Delivers the pointer to widgets. Each frame, right after input is latched, every pointer
// (the mouse's left button and each finger) is hit-tested against the graphics that catch
// the pointer, topmost first (canvas sortingOrder, then hierarchy order; see Canvas.h), and
// the handlers of PointerHandlers.h are called on the objects found. Handlers therefore run
// before the components' Update of the same frame.
#include <map>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/input/Input.h"
#include "platform/ui/PointerEventData.h"

namespace eng {

struct LayoutNode;

class EventSystem final : public EngineModule {
  public:
    /// Adds the Input module first when it is missing, so input is latched before this runs.
    EventSystem();

    void EarlyUpdate() override;

    /// The topmost widget under the pointer this frame, or null.
    GameObject* CurrentHit(int pointerId = Input::kMouseLeft) const;
    /// True when the pointer is over a widget this frame (the game then ignores it).
    bool IsPointerOverGameObject(int pointerId = Input::kMouseLeft) const;

  private:
    struct Track {
        Ref<GameObject> hit;
        Ref<GameObject> press;
        Ref<GameObject> drag;
        std::vector<Ref<GameObject>> hovered;  // the object under the pointer and its parents
        Vec2 pressPosition;
        bool dragging = false;
        bool eligibleForClick = false;
    };

    void Process(const PointerState& p, Vec2 scroll, const std::vector<LayoutNode>& nodes);
    void Press(Track& t, PointerEventData& d, GameObject* hit);
    void Drag(Track& t, PointerEventData& d, const PointerState& p);
    void Release(Track& t, PointerEventData& d, GameObject* hit);
    void UpdateHover(Track& t, GameObject* target, PointerEventData& d);
    static void Fill(PointerEventData& d, const Track& t);

    std::map<int, Track> tracks_;
    float dragThreshold_ = 10.0f;
};

}  // namespace eng
