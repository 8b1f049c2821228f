// Status answers kept per node until the model changes. On a large cluster an answer is megabytes
// long, the hierarchy index behind it covers every node, and every server of the console asks
// each node for it on every refresh: both are built once per model version instead.
#pragma once

#include "model/views.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qvsim {

class StatusCache {
public:
    // The index of the model as it is at `version`.
    const EquivIndex& index(const Cluster& c, std::uint64_t version);
    // The body of GET /qdb/status of `node` at `version`, the same bytes statusBody() writes.
    const std::string& status(const Cluster& c, const Health& h, std::uint64_t version, std::size_t node,
                              bool withKitState);

private:
    void follow(std::uint64_t version);

    std::optional<std::uint64_t> version_;
    std::optional<EquivIndex> index_;
    // Two per node: without, with kit states. Shared, as a node without kit states gives both the same bytes.
    std::vector<std::shared_ptr<const std::string>> answers_;
};

}  // namespace qvsim
