// Registration of the node REST API, one function per area.
#pragma once

#include "http/router.hpp"

namespace qvsim {

class Simulator;

void registerRoutes(Router& router, Simulator& sim);
void registerAuthRoutes(Router& router, Simulator& sim);
void registerQdbRoutes(Router& router, Simulator& sim);
void registerServerRoutes(Router& router, Simulator& sim);
void registerCommpathRoutes(Router& router, Simulator& sim);
void registerResourceRoutes(Router& router, Simulator& sim);
void registerDependencyRoutes(Router& router, Simulator& sim);
void registerKitRoutes(Router& router, Simulator& sim);

}  // namespace qvsim
