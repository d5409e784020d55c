#pragma once
// Everything the screen layout of the widgets is made from, summed up in a few counters: a
// layout made under one stamp still holds while the stamp stays the same, so the layout can be
// kept across frames. The hierarchy side (objects, activation, components, enabled switches,
// local scale) is counted by the engine's core; the widget side by the setters below.
#include <cstdint>

namespace eng {

struct LayoutStamp {
    uint64_t hierarchy = 0;  ///< GameObject::hierarchyChanges()
    uint64_t widgets = 0;    ///< calls of NoteWidgetChange()
    int screenWidth = 0;
    int screenHeight = 0;
    float dpi = 0;
    bool operator==(const LayoutStamp&) const = default;

    static LayoutStamp Now();
    /// A widget property that layout reads changed: a RectTransform's placement, a canvas
    /// group, a graphic's raycast target, a canvas's sorting order or a scaler's settings.
    static void NoteWidgetChange() { ++widgetChanges_; }

  private:
    static inline uint64_t widgetChanges_ = 0;
};

}  // namespace eng
