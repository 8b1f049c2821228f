#include "api/routes.hpp"

namespace qvsim {

void registerRoutes(Router& router, Simulator& sim) {
    registerAuthRoutes(router, sim);
    registerQdbRoutes(router, sim);
    registerServerRoutes(router, sim);
    registerCommpathRoutes(router, sim);
    registerResourceRoutes(router, sim);
    registerDependencyRoutes(router, sim);
    registerKitRoutes(router, sim);  // after the resource routes: those answer the mirror's target_list
}

}  // namespace qvsim
