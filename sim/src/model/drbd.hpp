// DRBD resources: kit states that follow the hierarchy, the kit's actions (take down, pause and
// resume replication, force primary), the replication status each server reports, and the
// check of the speed properties.
#pragma once

#include "kits/plans.hpp"

#include <optional>
#include <string>

namespace qvsim {

bool isDrbd(const ResourceInstance& r);

// The resource state of `r` on `node` has just changed: its kit state and its peers' follow
// (a primary connects the peers that are up; without one they stay up, unconnected).
void updateDrbdKitStates(Cluster& c, std::size_t node, ResourceInstance& r);

// `replication_status` of `r` as `node` reports it: {"connections": [...]} from the primary to
// each peer, or {"_severity", "_warning"} when the resource is down there.
nlohmann::json drbdReplicationStatus(const Cluster& c, std::size_t node, const ResourceInstance& r);

// The steps of a DRBD action whose parameters passed the kit data's checks, added to `plan`
// (which holds the action's opening lines), or the refusal.
kits::Planned planDrbdAction(const Cluster& c, std::size_t node, const ResourceInstance& r, const std::string& action,
                             const nlohmann::json& body, Plan plan);

// Why `value` cannot be stored as the DRBD property `name`, if it cannot: the speeds are records
// {"value": whole number >= 0, "unit": "M" or "K"}.
std::optional<std::string> drbdPropertyProblem(const ResourceInstance& r, const std::string& name,
                                               const nlohmann::json& value);

}  // namespace qvsim
