// In-service and out-of-service operations: planning which resources change, in which order,
// and applying one planned step to the model.
#pragma once

#include "model/cluster.hpp"

#include <nlohmann/json.hpp>

#include <optional>
#include <map>
#include <set>
#include <variant>
#include <string>
#include <vector>

namespace qvsim {

struct Step {
    // Create, Extend, Kit and Fail are the kit engine's steps (kits/steps.hpp).
    enum class Kind { Restore, Remove, Delete, Priority, KitState, Note, Create, Extend, Kit, Fail };
    Kind kind = Kind::Note;
    std::size_t node = 0;
    std::string tag;
    std::string note;  // text of a Note step; the new kit state of a KitState step
    int value = 0;     // the new priority of a Priority step
    nlohmann::json data = nullptr;  // what a kit engine step creates or changes
};

struct Plan {
    std::string verb;  // "restore", "remove", "unextend", "delete" or "reorder-priorities"
    std::size_t node = 0;
    std::vector<std::string> tags;
    std::vector<Step> steps;
    std::set<std::string> keys;  // hierarchy members (resource keys) the operation touches
    std::vector<std::string> trailers{};  // extra trailer lines of a successful operation
};

struct StepOutcome {
    std::string line;
    bool failed = false;
    std::string failure;
};

// Bring `tags` in service on `node`: each tag and everything below it, children first; a
// hierarchy in service elsewhere is first taken out of service there, parents first, and then
// brought in service here as a whole. Tags must exist on the node.
Plan planRestore(const Cluster& c, std::size_t node, const std::vector<std::string>& tags);

// Take `tags` out of service on `node`: each tag, everything above it and everything below it
// that no remaining in-service parent needs, parents first.
Plan planRemove(const Cluster& c, std::size_t node, const std::vector<std::string>& tags);

// Remove the hierarchies of `roots` from `node` only (the other servers keep them). Refused,
// with the reason, when one of their resources is in service on the node.
std::variant<Plan, std::string> planUnextend(const Cluster& c, std::size_t node, const std::vector<std::string>& roots);

// Delete the hierarchies of `roots` from every server: taken out of service where they are in
// service, then deleted, parents first. Resources that a hierarchy not being deleted still
// needs are kept.
Plan planDelete(const Cluster& c, std::size_t node, const std::vector<std::string>& roots);

// New priorities (server name -> priority) for the hierarchy holding `tag` on `node`: every member
// of the hierarchy on each named server gets that server's priority. Refused, with the reason,
// for servers that do not hold the resource, priorities outside 1..999 or used twice.
std::variant<Plan, std::string> planReorder(const Cluster& c, std::size_t node, const std::string& tag,
                                            const std::map<std::string, int>& priorities);

// A kit action on `tag` of `node`: block mirror "pause-mirror", "resume-mirror" (towards the
// servers of `targets`, all targets when empty) and "force-online". Refused, with the reason,
// for other kits and actions, unknown targets and a mirror that is not the source here.
std::variant<Plan, std::string> planKitAction(const Cluster& c, std::size_t node, const std::string& tag,
                                              const std::string& action, const std::vector<std::string>& targets);

StepOutcome applyStep(Cluster& c, const Step& step);

// Dependencies, carried to every server holding both resources. Each returns an error text, or
// nothing on success.
std::optional<std::string> addDependency(Cluster& c, std::size_t node, const std::string& parent, const std::string& child);
std::optional<std::string> removeDependency(Cluster& c, std::size_t node, const std::string& parent, const std::string& child);

// A node has failed: every hierarchy in service there moves, as a whole, to the live server
// with the best priority for it whose failover policy does not block the failed node. The
// failed node's instances become OSU (what it reports once it is back). Returns the number of
// hierarchies moved.
int failOver(Cluster& c, const std::vector<NodeHealth>& health, std::size_t failed);

// Kit states follow the resource state for the kits that keep one.
void updateKitStates(Cluster& c, std::size_t node, ResourceInstance& r);

}  // namespace qvsim
