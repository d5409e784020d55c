/*
 * Builds canvases and their children in code, without a scene file. CreateOverlayCanvas makes the
 * root, RectChild adds placed rectangles under a parent, and TextChild puts a Text on such a
 * rectangle.
 */
#include "platform/ui/OverlayCanvas.h"

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

namespace eng {

GameObject* CreateOverlayCanvas(const std::string& name, int sortingOrder) {
    Scene* scene = Application::Current().scenes().activeScene();
    // Callers have to handle null, as there may be no active scene to hold the object.
    if (!scene) return nullptr;
    GameObject* root = scene->CreateObject(name);
    DontDestroyOnLoad(*root);
    root->AddComponent<RectTransform>(RectSpec::Stretch());
    root->AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
    CanvasScaler::Settings cs;
    cs.mode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    cs.referenceResolution = {1920, 1080};
    cs.matchWidthOrHeight = 0.5f;
    root->AddComponent<CanvasScaler>()->SetSettings(cs);
    return root;
}

GameObject* RectChild(Transform& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax,
                      Vec2 position, Vec2 size) {
    GameObject* go = parent.gameObject().scene().CreateObject(name, &parent);
    // The pivot keeps its default, the centre, so position moves the child's middle. With anchors
    // 0 to 1 and a size of -40, the child sits 20 inside each edge.
    RectSpec r;
    r.anchorMin = anchorMin;
    r.anchorMax = anchorMax;
    r.anchoredPosition = position;
    r.sizeDelta = size;
    go->AddComponent<RectTransform>(r);
    return go;
}

Text* TextChild(Transform& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax,
                Vec2 position, Vec2 size, int fontSize, Color color, const std::string& text,
                TextAnchor alignment) {
    auto* t =
        RectChild(parent, name, anchorMin, anchorMax, position, size)->AddComponent<Text>(text);
    t->SetFontSize(fontSize);
    t->SetColor(color);
    t->SetAlignment(alignment);
    // Otherwise a label over a button would be the topmost hit in its place.
    t->SetRaycastTarget(false);
    return t;
}

}  // namespace eng
