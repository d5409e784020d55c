/*
 * Turns a checked store id into a page address and opens it from a button action, noting the
 * address in an application global.
 */
#include "promo/StoreLink.h"

#include <spdlog/spdlog.h>

#include "platform/core/Application.h"
#include "platform/core/UrlOpener.h"
#include "platform/store/JsonInput.h"
#include "profile/BuildSettings.h"
#include "promo/CrossPromoDescriptor.h"

namespace {
struct StoreLinkGlobals {
    std::string lastOpened;
};
}  // namespace

std::string StorePageAddress(std::string_view id) {
    if (!IsStoreId(id)) return {};
    return BuildSettings::Current().storePageUrl + std::string(id);
}

std::function<void()> getBtnAction(const std::string& id) {
    // Captures the id by value because the action outlives the call. The id is checked at each
    // press, and an empty address means it was refused.
    return [id] {
        std::string address = StorePageAddress(id);
        if (address.empty()) {
            spdlog::warn("promo: refused to open the store page of id '{}'", eng::Excerpt(id, 40));
            return;
        }
        eng::Application::Current().Global<StoreLinkGlobals>().lastOpened = address;
        eng::UrlOpener::OpenURL(address);
    };
}

const std::string& LastOpenedStorePage() {
    return eng::Application::Current().Global<StoreLinkGlobals>().lastOpened;
}
