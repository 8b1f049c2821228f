// The block mirror's behaviour written in code: the mirror records its resources report, and the
// checks of its tunable properties. (Its actions are planned by planKitAction, operations.hpp.)
#pragma once

#include "model/cluster.hpp"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace qvsim {

bool isMirror(const ResourceInstance& r);

// The kit properties a mirror reports: the stored ones, with `mirrors` (one record per target),
// `severity` and `warning` following the kit states of the mirror's instances on every server.
// While no server has the mirror in service, the stored records stand.
nlohmann::json mirrorKitProperties(const Cluster& c, const ResourceInstance& r);

// Why setting property `name` of mirror `r` to `value` is refused, or nothing when it is fine:
// compression levels are "0" to "9", speed limits whole numbers of KB/s with the minimum below
// the maximum.
std::optional<std::string> mirrorPropertyRefusal(const ResourceInstance& r, const std::string& name,
                                                 const nlohmann::json& value);

}  // namespace qvsim
