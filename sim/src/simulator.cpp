/*
 * Holds the state shared by the simulated nodes and answers their requests. dispatch() takes the
 * mutex, matches a route, has authorize() check token and role, and runs the handler with the
 * mutex still held. The fault switches and the request log lock the same mutex for themselves,
 * while claim() and release() rely on the caller's lock. Nodes are known by their number, which
 * indexes the names, addresses, health, faults and issuers alike. Changes to the cluster or to
 * health must raise modelVersion_, because kept answers depend on it.
 */
#include "simulator.hpp"

#include "api/routes.hpp"
#include "model/operations.hpp"
#include "model/scenario.hpp"

namespace qvsim {

namespace {
// Beyond this many entries the oldest are dropped.
constexpr std::size_t kRequestLogSize = 2000;

long long nowMillis() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The highest role level that may use a route; a lower number means more rights.
int requiredLevel(Access access) {
    switch (access) {
        case Access::Admin: return 1;
        case Access::Operator: return 2;
        default: return 3;
    }
}

const char* roleNameFor(Access access) {
    return access == Access::Admin ? "qvadmin" : access == Access::Operator ? "qvoper" : "qvguest";
}
}  // namespace

// Names are matched exactly. The 0 for an unknown role must be tested before levels are compared,
// as it would otherwise rank above an admin's 1.
int roleLevel(const std::string& role) {
    if (role == "qvadmin") return 1;
    if (role == "qvoper") return 2;
    if (role == "qvguest") return 3;
    return 0;
}

// cluster_ is loaded from the member scenario_, not from the parameter, which has been moved from.
// This relies on scenario_ being declared before cluster_. The scenario is kept for reset().
Simulator::Simulator(nlohmann::json scenario, SimulatorOptions options)
    : options_(options), scenario_(std::move(scenario)), cluster_(loadScenario(scenario_)) {
    for (const auto& n : cluster_.nodes) {
        nodeNames_.push_back(n.name);
        nodeAddresses_.push_back(n.address);
        issuers_.emplace_back(n.name, options_.tokenLifetime);
    }
    health_.resize(cluster_.nodes.size());
    faults_.resize(cluster_.nodes.size());
    registerRoutes(router_, *this);
}

// Gives 401 when there is no valid token or no role on this node, and 403 when the role is too
// weak. On success the handler finds the user and role in the request.
std::optional<Response> Simulator::authorize(const Route& route, std::size_t node, Request& request) {
    auto token = request.header("authorization");
    auto user = token ? issuers_[node].verify(*token) : std::nullopt;
    if (!user) return errorResponse(401, "Unauthorized: the token is missing, invalid, expired or revoked.");
    const User* u = cluster_.findUser(*user);
    std::string role = u ? u->roleOn(nodeNames_[node]) : "";
    if (roleLevel(role) == 0) return errorResponse(401, "Unauthorized: the user has no role on " + nodeNames_[node] + ".");
    request.username = *user;
    request.role = role;
    // A guest (3) on an operator route (2) is refused since 3 > 2; an admin (1) passes.
    if (roleLevel(role) > requiredLevel(route.access))
        return errorResponse(403, "Permission denied: " + request.method + " " + request.path +
                                      " requires the role " + roleNameFor(route.access) + ".");
    return std::nullopt;
}

// The mutex isn't recursive, so a handler must use the unlocked accessors such as model() and
// never call health() or another method that locks. Lines of a streamed answer are pulled after
// this returns, when the lock is no longer held.
Response Simulator::dispatch(std::size_t node, Request& request) {
    request.node = node;
    std::lock_guard lock(mutex_);
    // Comes before routing, so a stopped node gives 503 even for public routes and unknown paths.
    if (health_[node].stopped)
        return errorResponse(503, "Quorvane not running on " + nodeNames_[node]);
    auto match = router_.match(request);
    if (!match.route)
        return errorResponse(match.status, match.status == 405 ? "Method not allowed." : "Not found.");
    if (match.route->access != Access::Public) {
        if (auto refused = authorize(*match.route, node, request)) return *refused;
    }
    try {
        return match.route->handler(request);
    } catch (const std::exception& e) {
        return errorResponse(500, std::string("Internal error: ") + e.what());
    }
}

// Loads the model first: if that throws, nothing has been changed.
void Simulator::reset() {
    std::lock_guard lock(mutex_);
    cluster_ = loadScenario(scenario_);
    for (auto& h : health_) h = {};
    for (auto& f : faults_) f = {};
    // Operations still running (for instance after a cut stream) end at their next line.
    busy_.clear();
    // Lets a running operation notice that the model it began with has been replaced.
    ++generation_;
    ++modelVersion_;
}

// An unknown node number makes at() throw before anything changes. The flag is set before
// failOver(), which thus sees the node as down.
void Simulator::setDown(std::size_t node, bool down, bool failover) {
    std::lock_guard lock(mutex_);
    health_.at(node).down = down;
    ++modelVersion_;
    if (down && failover) failOver(cluster_, health_, node);
}

// Unlike a node that is down, a stopped one still accepts connections and answers, with 503.
void Simulator::setStopped(std::size_t node, bool stopped, bool failover) {
    std::lock_guard lock(mutex_);
    health_.at(node).stopped = stopped;
    ++modelVersion_;
    if (stopped && failover) failOver(cluster_, health_, node);
}

void Simulator::setDelay(std::size_t node, int ms) {
    std::lock_guard lock(mutex_);
    faults_.at(node).delayMs = ms;
}

// 0 cuts the next stream before its first line; a negative number disarms the break.
void Simulator::setBreakStream(std::size_t node, int afterLines) {
    std::lock_guard lock(mutex_);
    faults_.at(node).breakStreamAfter = afterLines;
}

// Reading and disarming happen under one lock, so two streams starting together can't both take
// the same break.
int Simulator::takeBreakStream(std::size_t node) {
    std::lock_guard lock(mutex_);
    return std::exchange(faults_.at(node).breakStreamAfter, -1);
}

// Without a node number all issuers get a new key; a number that matches no node changes nothing.
void Simulator::revokeTokens(std::optional<std::size_t> node) {
    std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < issuers_.size(); ++i)
        if (!node || *node == i) issuers_[i].rotateKey();
}

// Returns a copy, which the caller can use after the lock is gone.
NodeHealth Simulator::health(std::size_t node) {
    std::lock_guard lock(mutex_);
    return health_.at(node);
}

NodeFaults Simulator::faults(std::size_t node) {
    std::lock_guard lock(mutex_);
    return faults_.at(node);
}

nlohmann::json Simulator::describeNodes() {
    std::lock_guard lock(mutex_);
    auto list = nlohmann::json::array();
    for (std::size_t i = 0; i < nodeNames_.size(); ++i)
        list.push_back({{"name", nodeNames_[i]},
                        {"address", nodeAddresses_[i]},
                        {"down", health_[i].down},
                        {"stopped", health_[i].stopped},
                        {"delay_ms", faults_[i].delayMs},
                        {"break_stream_after", faults_[i].breakStreamAfter}});
    return list;
}

// Any time set by the caller is replaced.
void Simulator::recordRequest(LoggedRequest entry) {
    std::lock_guard lock(mutex_);
    entry.time = nowMillis();
    requestLog_.push_back(std::move(entry));
    while (requestLog_.size() > kRequestLogSize) requestLog_.pop_front();
}

// An empty filter matches everything; with both given, an entry must match both. The oldest entry
// comes first.
nlohmann::json Simulator::requestLog(const std::string& node, const std::string& method) {
    std::lock_guard lock(mutex_);
    auto list = nlohmann::json::array();
    for (const auto& e : requestLog_) {
        if (!node.empty() && e.node != node) continue;
        if (!method.empty() && e.method != method) continue;
        list.push_back({{"node", e.node}, {"method", e.method}, {"target", e.target},
                        {"body", e.body}, {"status", e.status}, {"time", e.time}});
    }
    return list;
}

void Simulator::clearRequestLog() {
    std::lock_guard lock(mutex_);
    requestLog_.clear();
}

// All or nothing: the keys are checked before any is inserted. With "a" busy, claiming "a" and "b"
// returns false and leaves "b" free.
bool Simulator::claim(const std::set<std::string>& keys) {
    for (const auto& k : keys)
        if (busy_.count(k)) return false;
    busy_.insert(keys.begin(), keys.end());
    return true;
}

// Erasing an absent key does nothing, so this may follow a reset() that has already cleared the
// set.
void Simulator::release(const std::set<std::string>& keys) {
    for (const auto& k : keys) busy_.erase(k);
}

}  // namespace qvsim
