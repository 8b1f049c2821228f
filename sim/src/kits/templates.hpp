// The kit template engine: parameter defaults and choices, validate-all, action parameters and
// property choices, answered from kit data for the node a call reaches.
#pragma once

#include "model/cluster.hpp"

#include <nlohmann/json.hpp>

#include <string>

namespace qvsim::kits {

using nlohmann::json;

// What a call answers: a status and a JSON body.
struct Answer {
    int status = 200;
    json body = json::object();
};

inline Answer refusal(int status, const std::string& message) { return {status, {{"message", message}}}; }

// A resource instance as template variables: tag, id, app, type, state, kit_state, info,
// switchback, priority, server and kit_properties.
json instanceVars(const Cluster& c, std::size_t node, const ResourceInstance& r);

// The variables of a call on `node`: `members` (query or body) plus "node", "now" and, when
// the members name a template_sys and template_tag that exist, "template" (that instance).
json callVars(const Cluster& c, std::size_t node, json members);

// Choices taken from the model: "servers", "other_servers", "equivalent_servers", or
// {"resources": {conditions}, "answer": template} over the node's resources (tags by default).
json choicesFromModel(const Cluster& c, std::size_t node, const json& from, const json& vars);

// GET .../parameter/{name}/{selector} of a set of parameters (a template mode or an action).
// `selector` is "default" or "choices".
Answer parameterAnswer(const Cluster& c, std::size_t node, const json& parameters, const std::string& name,
                       const std::string& selector, const json& vars);

// POST .../parameter/validate-all: every parameter sent checked by its rules ("required"
// refuses one sent empty); when `complete`, required parameters not sent are refused too. Valid: 200; refused: the mode's "refusal_status" (400 unless the data says otherwise),
// both with {is_valid, message, parameters}. A rule with a "status" answers that status at once.
Answer validateAll(const Cluster& c, std::size_t node, const json& spec, const json& body, const json& vars,
                   bool complete = false);

// Template calls of a kit (`mode` "create", "extend" or "pre-extend"); the pre-extend mode is
// the same for every kit and computed from the model.
Answer templateParameter(const Cluster& c, std::size_t node, const std::string& app, const std::string& type,
                         const std::string& mode, const std::string& name, const std::string& selector,
                         json query);
Answer templateValidateAll(const Cluster& c, std::size_t node, const std::string& app, const std::string& type,
                           const std::string& mode, const json& body);

// The data of a kit action of the resource `tag` on `node`, or nullptr when its kit has none.
const json* actionSpec(const Cluster& c, std::size_t node, const std::string& tag, const std::string& action);
Answer actionParameter(const Cluster& c, std::size_t node, const std::string& tag, const std::string& action,
                       const std::string& name, const std::string& selector, json query);
Answer actionValidateAll(const Cluster& c, std::size_t node, const std::string& tag, const std::string& action,
                         const json& body);

// GET /resource/{tag}/property/{name}/choices.
Answer propertyChoices(const Cluster& c, std::size_t node, const std::string& tag, const std::string& name,
                       json query);

// A tag based on `wanted` that no resource of the node uses: `wanted` itself, else wanted-2, -3...
std::string freeTag(const Node& n, const std::string& wanted);

}  // namespace qvsim::kits
