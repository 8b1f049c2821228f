#include "api/routes.hpp"

namespace qvsim {

void registerRoutes(Router& router, Simulator& sim) {
    registerAuthRoutes(router, sim);
    registerQdbRoutes(router, sim);
    registerServerRoutes(router, sim);
    registerCommpathRoutes(router, sim);
    registerKitRoutes(router, sim);
    registerResourceRoutes(router, sim);
    registerDependencyRoutes(router, sim);
}

}  // namespace qvsim
