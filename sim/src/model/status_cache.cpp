/*
 * Keeps the hierarchy index and the status bodies for one model version; both public methods go
 * through follow(), which drops everything once a different version is passed in.
 */
#include "model/status_cache.hpp"

#include <algorithm>

namespace qvsim {

void StatusCache::follow(std::uint64_t version) {
    if (version_ == version) return;
    version_ = version;
    // The index points into the cluster's resources, so it must not outlive the version it was
    // built from.
    index_.reset();
    answers_.clear();
}

const EquivIndex& StatusCache::index(const Cluster& c, std::uint64_t version) {
    follow(version);
    if (!index_) index_ = indexByKey(c);
    return *index_;
}

const std::string& StatusCache::status(const Cluster& c, const Health& h, std::uint64_t version, std::size_t node,
                                       bool withKitState) {
    const auto& idx = index(c, version);
    // Node 3 uses slots 6 and 7. After follow() has cleared the list, this refills it with empty
    // pointers.
    answers_.resize(2 * c.nodes.size());
    auto& kept = answers_.at(2 * node + (withKitState ? 1 : 0));
    if (kept) return *kept;
    // A node without kit states gives both forms the same bytes: the other form's, when made.
    const auto& resources = c.nodes.at(node).resources;
    const auto& other = answers_.at(2 * node + (withKitState ? 0 : 1));
    if (other && std::none_of(resources.begin(), resources.end(), [](const auto& r) { return r.kitState.has_value(); }))
        kept = other;
    else
        kept = std::make_shared<const std::string>(statusBody(c, h, idx, node, withKitState));
    return *kept;
}

}  // namespace qvsim
