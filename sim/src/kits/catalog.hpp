// Kit data: one record per kit (application and resource type) with its template parameters,
// create and extend effects, actions and property choices. Read once from the scenario.
#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <utility>

namespace qvsim::kits {

class KitCatalog {
public:
    // The data of one kit, or nullptr when the simulator has none for it.
    const nlohmann::json* find(const std::string& app, const std::string& type) const;
    // Adds a kit's record; throws std::invalid_argument for a record without identity, a kit
    // given twice or a pattern that does not compile.
    void add(nlohmann::json kit);
    std::size_t size() const { return kits_.size(); }

private:
    std::map<std::pair<std::string, std::string>, nlohmann::json> kits_;
};

}  // namespace qvsim::kits
