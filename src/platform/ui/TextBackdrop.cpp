/*
 * Wraps the text at maxWidth less the padding on both sides, then sets the panel to the rounded-up
 * text block plus that padding. The size is written only when it differs from the current one, so
 * a still text causes no writes.
 */
#include "platform/ui/TextBackdrop.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"

namespace eng {

void TextBackdrop::LateUpdate() {
    Fit();
}

void TextBackdrop::Fit() {
    Text* t = text.Get();
    auto* rect = GetComponent<RectTransform>();
    if (!t || !rect) return;
    const float inner = std::max(1.0f, maxWidth - 2 * padding.x);
    const TextBlock block = LayoutText(t->Runs(), inner, GlyphMetrics::Current(), t->lineSpacing());
    // With the default padding a block 100.2 wide gives 101 + 56 = 157. minWidth must not exceed
    // maxWidth, as std::clamp requires.
    const Vec2 size{std::clamp(std::ceil(block.width) + 2 * padding.x, minWidth, maxWidth),
                    std::ceil(block.height) + 2 * padding.y};
    if (!(rect->sizeDelta() == size)) rect->SetSizeDelta(size);
}

}  // namespace eng
