// The kit engine's REST calls: templates, action parameters, property choices, create,
// pre-extend and extend. The kit actions described by kit data answer through kitDataAction,
// which POST /resource/{tag}/action/{action} tries first.
#pragma once

#include "http/message.hpp"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace qvsim {

class Simulator;

// The answer to a kit action when the resource's kit data describes it; nothing otherwise.
std::optional<Response> kitDataAction(Simulator& sim, Request& req, const std::string& tag, const nlohmann::json& body);

}  // namespace qvsim
