// The simulator's shared state: the cluster model, each node's faults and token issuer, the
// operations in flight and the request log. One mutex guards all of it; every node's requests
// and every control request go through dispatch().
#pragma once

#include "auth/token.hpp"
#include "http/router.hpp"
#include "model/cluster.hpp"
#include "model/status_cache.hpp"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace qvsim {

struct NodeFaults {
    int delayMs = 0;            // every answer waits this long
    int breakStreamAfter = -1;  // the next streamed answer is cut after this many lines
};

struct LoggedRequest {
    std::string node;
    std::string method;
    std::string target;
    std::string body;  // left empty for sign-in requests, which carry a password
    int status = 0;
    long long time = 0;  // milliseconds since the epoch
};

struct SimulatorOptions {
    std::chrono::milliseconds step{150};
    std::chrono::seconds tokenLifetime{3600};
};

class Simulator {
public:
    Simulator(nlohmann::json scenario, SimulatorOptions options);

    // Answers one node request. Thread-safe.
    Response dispatch(std::size_t node, Request& request);

    // Fault switches and inspection, used by the control interface. Thread-safe.
    void reset();  // back to the scenario; faults cleared, tokens kept
    // With `failover`, hierarchies in service on the node move to the other servers at once.
    void setDown(std::size_t node, bool down, bool failover = false);
    void setStopped(std::size_t node, bool stopped, bool failover = false);
    void setDelay(std::size_t node, int ms);
    void setBreakStream(std::size_t node, int afterLines);
    void revokeTokens(std::optional<std::size_t> node);
    NodeHealth health(std::size_t node);
    NodeFaults faults(std::size_t node);
    // Takes the one-shot stream break of a node, if one is armed.
    int takeBreakStream(std::size_t node);
    nlohmann::json describeNodes();
    nlohmann::json requestLog(const std::string& node, const std::string& method);
    void clearRequestLog();
    void recordRequest(LoggedRequest entry);

    std::size_t nodeCount() const { return nodeNames_.size(); }
    const std::vector<std::string>& nodeNames() const { return nodeNames_; }
    const std::vector<std::string>& nodeAddresses() const { return nodeAddresses_; }
    const SimulatorOptions& options() const { return options_; }

    // For handlers and operation streams; callers hold mutex().
    std::mutex& mutex() { return mutex_; }
    // The model for a caller that may change it: the model version moves on, so that answers
    // kept from the model as it was are made anew. Readers take model().
    Cluster& cluster() {
        ++modelVersion_;
        return cluster_;
    }
    const Cluster& model() const { return cluster_; }
    // Moves on with every change; kept answers are made anew after it moved.
    std::uint64_t modelVersion() const { return modelVersion_; }
    // The body of GET /qdb/status, kept until the model or a node's reachability changes.
    const std::string& statusAnswer(std::size_t node, bool withKitState) {
        return statusCache_.status(cluster_, health_, modelVersion_, node, withKitState);
    }
    // Every hierarchy member's instances by key, for the model as it is now.
    const EquivIndex& equivIndex() { return statusCache_.index(cluster_, modelVersion_); }
    const std::vector<NodeHealth>& healthAll() const { return health_; }
    TokenIssuer& issuer(std::size_t node) { return issuers_.at(node); }
    // Marks hierarchy members busy; false when one of them already is.
    bool claim(const std::set<std::string>& keys);
    void release(const std::set<std::string>& keys);
    // Counts resets: an operation begun before the last one no longer belongs to the picture.
    std::uint64_t generation() const { return generation_; }

private:
    // The refusal for a request whose token or role does not allow the route, if any.
    std::optional<Response> authorize(const Route& route, std::size_t node, Request& request);

    SimulatorOptions options_;
    nlohmann::json scenario_;
    std::mutex mutex_;
    Cluster cluster_;
    Router router_;
    std::vector<std::string> nodeNames_;
    std::vector<std::string> nodeAddresses_;
    std::vector<NodeHealth> health_;
    std::vector<NodeFaults> faults_;
    std::vector<TokenIssuer> issuers_;
    std::set<std::string> busy_;
    std::uint64_t generation_ = 0;
    std::uint64_t modelVersion_ = 0;  // moves on with every change to cluster_ or health_
    StatusCache statusCache_;
    std::deque<LoggedRequest> requestLog_;
};

int roleLevel(const std::string& role);  // 1 admin, 2 operator, 3 guest, 0 none

}  // namespace qvsim
