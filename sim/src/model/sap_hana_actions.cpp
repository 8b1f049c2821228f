// SAP migrate and the HANA takeover, stop and force actions as model steps.
#include "model/sap_hana.hpp"

#include <algorithm>
#include <set>

namespace qvsim {

namespace {

using nlohmann::json;

bool isHana(const ResourceInstance& r) { return r.app == "database" && r.type == "hana"; }
bool isSap(const ResourceInstance& r) { return r.app == "appsuite" && r.type == "sap"; }

std::string textOf(const json& body, const char* name) {
    return body.contains(name) && body[name].is_string() ? body[name].get<std::string>() : std::string();
}

// The kit states in which a secondary may take over with a handshake: replication in sync, or a
// database that is down on this server and so has nothing to lose.
bool mayTakeOver(const std::string& kitState) {
    // OSUStopped, the state stop-all-dbs leaves behind, is not accepted, so a takeover with
    // handshake is refused afterwards, while force-online, which skips this test, goes through.
    return kitState == "SecondaryActive" || kitState == "OSU" || kitState == "OSUHDBNotRunning";
}

Step kitState(std::size_t node, const std::string& tag, const std::string& state) {
    return {Step::Kind::KitState, node, tag, state};
}

// Moves the hierarchy of `tag` to `target` as an in-service operation there would.
void appendSwitchover(const Cluster& c, std::size_t target, const std::string& targetTag, Plan& plan) {
    // planRestore takes the hierarchy out of service elsewhere before bringing it up on the
    // target. Steps and keys are merged; the verb, node and tags remain those of the caller's
    // plan.
    auto moved = planRestore(c, target, {targetTag});
    for (auto& step : moved.steps) plan.steps.push_back(std::move(step));
    plan.keys.insert(moved.keys.begin(), moved.keys.end());
}

// Every other server holding the HANA database resynchronises with the new primary.
void appendResync(const Cluster& c, std::size_t primary, const ResourceInstance& r, Plan& plan) {
    // To be added after the switchover, whose Restore sets the out-of-service instances elsewhere
    // to SecondaryActive and would overwrite SecondarySyncing. All start syncing before the first
    // one finishes: node2 and node3 syncing, then node2 and node3 active.
    auto secondaries = c.equivalents(r.key, primary);
    for (const auto& [other, eq] : secondaries) plan.steps.push_back(kitState(other, eq->tag, "SecondarySyncing"));
    for (const auto& [other, eq] : secondaries) plan.steps.push_back(kitState(other, eq->tag, "SecondaryActive"));
}

std::optional<std::string> sapMigrate(const Cluster& c, std::size_t node, const ResourceInstance& r, const json& body,
                                      Plan& plan) {
    auto sys = textOf(body, "sys");
    auto target = c.nodeIndex(sys);
    // Stays null for an unknown server name and for a server without the resource, so both get the
    // same refusal.
    const ResourceInstance* there = nullptr;
    if (target)
        for (const auto& [other, eq] : c.equivalents(r.key, node))
            if (other == *target) there = eq;
    if (!there) return "\"" + r.tag + "\" cannot be migrated to " + sys + ": the server does not hold it.";
    if (inService(there->state)) return "\"" + there->tag + "\" is already in service on " + sys + ".";
    appendSwitchover(c, *target, there->tag, plan);
    return std::nullopt;
}

// Returns a reason or nothing. An action it does not know also returns nothing and leaves the plan
// as it was.
std::optional<std::string> hanaAction(const Cluster& c, std::size_t node, const ResourceInstance& r,
                                      const std::string& action, const json& body, Plan& plan) {
    const auto& here = c.nodes[node];
    auto state = r.kitState.value_or(r.state);
    if (action == "takeover-with-handshake") {
        // The server that becomes primary: the one named by sys, this one by default.
        auto sys = textOf(body, "sys");
        std::size_t target = node;
        const ResourceInstance* newPrimary = &r;
        if (!sys.empty() && sys != here.name) {
            auto index = c.nodeIndex(sys);
            // Cleared so that an unknown server name is refused instead of falling back to this
            // server.
            newPrimary = nullptr;
            if (index)
                for (const auto& [other, eq] : c.equivalents(r.key, node))
                    if (other == *index) { target = other; newPrimary = eq; }
            if (!newPrimary) return "\"" + r.tag + "\" cannot be taken over by " + sys + ": the server does not hold it.";
        }
        auto targetState = newPrimary->kitState.value_or(newPrimary->state);
        // Tested before mayTakeOver, since a primary's ISP would otherwise be refused as a
        // replication that is not in sync.
        if (inService(newPrimary->state)) return "\"" + newPrimary->tag + "\" is already the primary on " + c.nodes[target].name + ".";
        if (!mayTakeOver(targetState))
            return "Takeover with handshake refused: the system replication of \"" + newPrimary->tag + "\" on " +
                   c.nodes[target].name + " is not in sync (" + targetState + ").";
        appendSwitchover(c, target, newPrimary->tag, plan);
        appendResync(c, target, *newPrimary, plan);
        return std::nullopt;
    }
    if (action == "stop-all-dbs") {
        if (!inService(r.state)) return "\"" + r.tag + "\" is not in service on " + here.name + ".";
        auto stopped = planRemove(c, node, {r.tag});
        for (auto& step : stopped.steps) plan.steps.push_back(std::move(step));
        plan.keys.insert(stopped.keys.begin(), stopped.keys.end());
        // Follows the Remove, which changes this server's kit state through updateHanaKitStates.
        // The Remove does not touch the database's kit state on the other servers, so each of them
        // needs its own step.
        plan.steps.push_back(kitState(node, r.tag, "OSUStopped"));
        for (const auto& [other, eq] : c.equivalents(r.key, node)) plan.steps.push_back(kitState(other, eq->tag, "OSUStopped"));
        return std::nullopt;
    }
    if (action == "force-online") {
        if (inService(r.state)) return "\"" + r.tag + "\" is already in service on " + here.name + " (" + state + ").";
        // The replication state is not tested here, so a secondary that is still syncing or
        // stopped can become the primary.
        appendSwitchover(c, node, r.tag, plan);
        appendResync(c, node, r, plan);
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> addSapHanaSteps(const Cluster& c, std::size_t node, const std::string& tag,
                                           const std::string& action, const json& body, Plan& plan) {
    const auto* r = c.nodes[node].find(tag);
    if (!r) return std::nullopt;
    if (isSap(*r) && action == "migrate") return sapMigrate(c, node, *r, body, plan);
    if (isHana(*r)) return hanaAction(c, node, *r, action, body, plan);
    return std::nullopt;
}

// Works on kitProperties in place: operator[] creates instance_status and processes when they are
// missing, and values of another type are replaced by objects.
bool updateSapKitStates(Cluster& c, std::size_t node, ResourceInstance& r) {
    if (!isSap(r)) return false;
    r.kitState = r.state;
    auto& status = r.kitProperties["instance_status"];
    if (!status.is_object()) status = json::object();
    // The process list is left in place here, so that the server taking the instance over can copy
    // it below.
    if (!inService(r.state)) {
        status["warning"] = "The instance is not running on " + c.nodes[node].name + ".";
        return true;
    }
    status.erase("warning");
    auto& processes = status["processes"];
    // A list already kept on this server wins over those of the others.
    if (processes.is_object() && !processes.empty()) return true;
    // The instance's processes now run here: those of the server it ran on before.
    for (std::size_t i = 0; i < c.nodes.size(); ++i)
        for (const auto& eq : c.nodes[i].resources) {
            // Copies from the first other server in node order with a non-empty list; that server
            // keeps its own.
            if (i == node || eq.key != r.key) continue;
            auto found = eq.kitProperties.find("instance_status");
            if (found == eq.kitProperties.end() || !found->contains("processes")) continue;
            const auto& theirs = (*found)["processes"];
            if (theirs.is_object() && !theirs.empty()) {
                processes = theirs;
                return true;
            }
        }
    if (!processes.is_object()) processes = json::object();
    return true;
}

bool updateHanaKitStates(Cluster& c, std::size_t node, ResourceInstance& r) {
    if (!isHana(r)) return false;
    if (inService(r.state)) {
        r.kitState = "ISP";
        // Instances still in service are left alone, so an old primary must be marked out of
        // service first.
        for (std::size_t i = 0; i < c.nodes.size(); ++i)
            for (auto& eq : c.nodes[i].resources)
                if (i != node && eq.key == r.key && !inService(eq.state)) eq.kitState = "SecondaryActive";
        return true;
    }
    // A failed start counts as a database that is down, a state mayTakeOver accepts.
    if (r.state == "OSF") {
        r.kitState = "OSUHDBNotRunning";
        return true;
    }
    // Out of service: a secondary while another server is primary, stopped otherwise.
    bool primaryElsewhere = false;
    for (std::size_t i = 0; i < c.nodes.size(); ++i)
        for (const auto& eq : c.nodes[i].resources)
            if (i != node && eq.key == r.key && inService(eq.state)) primaryElsewhere = true;
    // Moving from node1 to node2, the Remove on node1 finds no primary and gives OSUStopped; the
    // Restore on node2 then turns node1 into SecondaryActive.
    r.kitState = primaryElsewhere ? "SecondaryActive" : "OSUStopped";
    return true;
}

}  // namespace qvsim
