// The SAP and SAP HANA kits' behaviour written in code: the SAP instance's migration and the
// HANA system replication state machine (primary, secondaries in sync or syncing, takeover,
// stopped databases).
#pragma once

#include "model/operations.hpp"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace qvsim {

// Adds the model changes of an SAP "migrate" or a HANA action to `plan` (already holding the
// lines the kit's data gives). Returns the reason when the action must be refused; nothing for
// other kits and actions, whose plan is left as it is.
std::optional<std::string> addSapHanaSteps(const Cluster& c, std::size_t node, const std::string& tag,
                                           const std::string& action, const nlohmann::json& body, Plan& plan);

// The HANA kit states after `r` on `node` came in or went out of service: the server in service
// is the primary, the others holding the database turn secondary. False for other kits.
bool updateHanaKitStates(Cluster& c, std::size_t node, ResourceInstance& r);

// The SAP instance after `r` on `node` came in or went out of service: its kit state follows the
// resource state, and its instance status reports the processes only where it runs (they move
// with it), a warning elsewhere. False for other kits.
bool updateSapKitStates(Cluster& c, std::size_t node, ResourceInstance& r);

}  // namespace qvsim
