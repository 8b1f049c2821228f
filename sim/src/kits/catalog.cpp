#include "kits/catalog.hpp"

#include "kits/values.hpp"

#include <stdexcept>

namespace qvsim::kits {

const nlohmann::json* KitCatalog::find(const std::string& app, const std::string& type) const {
    auto it = kits_.find({app, type});
    return it == kits_.end() ? nullptr : &it->second;
}

void KitCatalog::add(nlohmann::json kit) {
    if (!kit.is_object() || !kit.contains("application") || !kit["application"].is_string() ||
        !kit.contains("resource") || !kit["resource"].is_string())
        throw std::invalid_argument("kit data needs the texts \"application\" and \"resource\"");
    std::string app = kit["application"], type = kit["resource"];
    std::string name = app + "/" + type;
    for (const char* section : {"templates", "create", "extend", "actions", "properties"})
        if (kit.contains(section) && !kit[section].is_object())
            throw std::invalid_argument("kit data of " + name + ": \"" + section + "\" must be a record");
    try {
        checkPatterns(kit);
    } catch (const std::invalid_argument& e) {
        throw std::invalid_argument("kit data of " + name + ": " + e.what());
    }
    if (!kits_.emplace(std::make_pair(app, type), std::move(kit)).second)
        throw std::invalid_argument("kit data of " + name + " is given twice");
}

}  // namespace qvsim::kits
