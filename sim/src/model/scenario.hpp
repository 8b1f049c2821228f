// Scenario files: the JSON description of a cluster that the model is built from.
#pragma once

#include "model/cluster.hpp"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace qvsim {

struct ScenarioError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Builds the model; throws ScenarioError naming the offending entry.
Cluster loadScenario(const nlohmann::json& scenario);
nlohmann::json readScenarioFile(const std::string& path);

// A scenario of `nodes` nodes and `hierarchies` hierarchies, each a chain of `depth` resources,
// for benchmarks. Hierarchy i is in service on node i mod `nodes` and standing by elsewhere.
nlohmann::json generateScenario(int nodes, int hierarchies, int depth);

}  // namespace qvsim
