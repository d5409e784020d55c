#include "platform/net/Reachability.h"

#include "platform/core/Application.h"

namespace eng {

Reachability& Reachability::Of(Application& app) {
    return app.Module<Reachability>();
}

}  // namespace eng
