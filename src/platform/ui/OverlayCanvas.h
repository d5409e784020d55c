#pragma once
// The few builders the platform's own panels share (advert screen, consent form, review
// prompt): a canvas of their own above the application's, and plain rect and text children.
// Positions are in reference pixels of a 1920 x 1080 canvas.
#include <string>

#include "platform/core/MathTypes.h"
#include "platform/ui/Text.h"

namespace eng {

class GameObject;
class Transform;

/// A root object named `name` in the active scene, kept across scene loads, carrying a screen
/// canvas sorted at `sortingOrder` and scaled from the reference resolution; null without a
/// scene.
GameObject* CreateOverlayCanvas(const std::string& name, int sortingOrder);

/// A child of `parent` placed by anchors (fractions of the parent), the offset of its pivot
/// from them and its size (with stretched anchors: the inset of its edges).
GameObject* RectChild(Transform& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax,
                      Vec2 position, Vec2 size);

/// A text child as RectChild places it; it never catches the pointer.
Text* TextChild(Transform& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax,
                Vec2 position, Vec2 size, int fontSize, Color color, const std::string& text = "",
                TextAnchor alignment = TextAnchor::MiddleCenter);

}  // namespace eng
