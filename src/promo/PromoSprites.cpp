/*
 * Decodes a cached icon and registers it under a name made of prefix and index, removing that
 * sprite when no image loads.
 */
#include "promo/PromoSprites.h"

#include "platform/image/SpritePixels.h"

namespace promo {

std::string IconSprite(const PromoCache& cache, const PromoFiles& files, int i) {
    std::string name = std::string("icon:") + files.iconPrefix + std::to_string(i);
    auto image = cache.LoadPNG(i);
    if (!image) {
        eng::SpritePixels::Remove(name);
        return {};
    }
    eng::SpritePixels::Put(name, std::move(*image));
    return name;
}

}  // namespace promo
