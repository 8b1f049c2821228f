// JSON views of the cluster model as one node reports it.
#pragma once

#include "model/cluster.hpp"

#include <nlohmann/json.hpp>

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qvsim {

using Health = std::vector<NodeHealth>;

// Instances of every hierarchy member by key, with their node numbers, so that a whole status
// needs one pass. Valid while the model is unchanged.
using EquivIndex = std::unordered_map<std::string, std::vector<std::pair<std::size_t, const ResourceInstance*>>>;
EquivIndex indexByKey(const Cluster& c);

nlohmann::json systemsView(const Cluster& c, const Health& h, std::size_t node);
// The body of GET /qdb/status as the node answers it.
std::string statusBody(const Cluster& c, const Health& h, const EquivIndex& index, std::size_t node,
                       bool withKitState);
std::string statusBody(const Cluster& c, const Health& h, std::size_t node, bool withKitState);
nlohmann::json pathView(const Cluster& c, const Health& h, std::size_t node, const CommPath& p);
nlohmann::json networksView(const Cluster& c, const Health& h, std::size_t node);
// Kit properties whose name holds "password" (any case) are stored but never reported.
bool isSecretProperty(const std::string& name);
nlohmann::json resourceView(const Cluster& c, const EquivIndex& index, std::size_t node, const ResourceInstance& r,
                            bool withKitProperties);
nlohmann::json hierarchiesView(const Cluster& c, std::size_t node,
                               const std::vector<std::string>& onlyTags);
nlohmann::json serverView(const Cluster& c, const Health& h, std::size_t node);
nlohmann::json productView(const Cluster& c, std::size_t node);
std::string pathState(const Cluster& c, const Health& h, std::size_t node, const CommPath& p);

}  // namespace qvsim
