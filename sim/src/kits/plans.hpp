// Plans of the kit engine's streamed operations: create a hierarchy, check a pre-extend,
// extend a hierarchy, and run a kit action described by kit data. Each gives the plan to stream
// or the JSON answer that refuses the request before anything runs.
#pragma once

#include "kits/templates.hpp"
#include "model/operations.hpp"

#include <optional>
#include <variant>

namespace qvsim::kits {

using Planned = std::variant<Plan, Answer>;

// POST /resource {action "create", validate_parameters, resource_template} on `node`.
Planned planCreate(const Cluster& c, std::size_t node, const json& body);

// POST /resource {action "pre-extend", resource_template {template_sys, template_tag,
// template_priority, target_priority}} on the target `node`: checks only, and names the
// resources that an extend would create there.
Planned planPreExtend(const Cluster& c, const std::vector<NodeHealth>& health, std::size_t node, const json& body);

// POST /resource-hierarchy {action "extend", hierarchy_template} on the target `node`.
Planned planExtend(const Cluster& c, const std::vector<NodeHealth>& health, std::size_t node, const json& body);

// POST /resource/{tag}/action/{action} when the resource's kit describes the action; nothing
// when it does not (the caller then tries the actions written in code). `role` is the caller's
// role on the node.
std::optional<Planned> planDataAction(const Cluster& c, std::size_t node, const std::string& tag,
                                      const std::string& action, const json& body, const std::string& role);

}  // namespace qvsim::kits
