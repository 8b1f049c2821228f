// Kit actions: what the block mirror's pause, resume and force online do to the model.
#include "model/operations.hpp"

#include <algorithm>

namespace qvsim {

std::variant<Plan, std::string> planKitAction(const Cluster& c, std::size_t node, const std::string& tag,
                                              const std::string& action, const std::vector<std::string>& targets) {
    const auto& here = c.nodes[node];
    const auto* r = here.find(tag);
    Plan plan{action, node, {tag}, {}, {}};
    if (!r || r->app != "scsi" || r->type != "netraid")
        return "The kit of \"" + tag + "\" offers no action \"" + action + "\".";
    plan.keys.insert(r->key);
    auto mirrors = c.equivalents(r->key, node);
    if (action == "force-online") {
        Step step{Step::Kind::KitState, node, tag, inService(r->state) ? r->state : "OSU"};
        plan.steps.push_back(step);
        return plan;
    }
    if (action != "pause-mirror" && action != "resume-mirror")
        return "The kit of \"" + tag + "\" offers no action \"" + action + "\".";
    if (!inService(r->state)) return "\"" + tag + "\" is not the mirror source on " + here.name + ".";
    for (const auto& t : targets)
        if (std::none_of(mirrors.begin(), mirrors.end(), [&](auto& m) { return c.nodes[m.first].name == t; }))
            return "\"" + t + "\" is not a target of \"" + tag + "\".";
    for (const auto& [other, eq] : mirrors) {
        if (!targets.empty() && std::find(targets.begin(), targets.end(), c.nodes[other].name) == targets.end()) continue;
        if (action == "pause-mirror") {
            plan.steps.push_back({Step::Kind::KitState, other, eq->tag, "Paused"});
        } else {
            plan.steps.push_back({Step::Kind::KitState, other, eq->tag, "Resync"});
            plan.steps.push_back({Step::Kind::KitState, other, eq->tag, "InSync"});
        }
    }
    return plan;
}

}  // namespace qvsim
