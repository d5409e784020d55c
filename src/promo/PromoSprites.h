#pragma once
// Cached icons as sprites for the image widgets.
#include <string>

#include "promo/PromoCache.h"

namespace promo {

/// The sprite name of icon `i` of a handler class, its pixels decoded from the cache and
/// registered; "" (a plain rectangle) when the icon is missing or not an image.
std::string IconSprite(const PromoCache& cache, const PromoFiles& files, int i);

}  // namespace promo
