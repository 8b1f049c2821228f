// Kit actions: what the block mirror's pause, resume and force online do to the model, and the
// mirror records that follow from the kit states of a mirror's instances.
#include "model/kit_actions.hpp"
#include "model/operations.hpp"

#include <algorithm>
#include <regex>

namespace qvsim {

using nlohmann::json;

// The same app and type pair selects the mirror branch in updateKitStates, so the two tests have
// to change together.
bool isMirror(const ResourceInstance& r) { return r.app == "scsi" && r.type == "netraid"; }

namespace {

std::string quoted(const std::string& tag) { return "\"" + tag + "\""; }

// An empty optional compares unequal to every literal, so for a mirror without a kit state
// resume-mirror plans a note instead of a resync.
bool waitsForResync(const std::optional<std::string>& kitState) {
    return kitState == "Paused" || kitState == "OutOfSync" || kitState == "WaitForSource" || kitState == "WaitToConnect";
}

// Takes over a plan that already holds the mirror's key. It refuses while any instance of the
// mirror is in service, so that two servers cannot both become the source.
std::variant<Plan, std::string> planForceOnline(const Cluster& c, std::size_t node, const ResourceInstance& r, Plan plan) {
    const auto& here = c.nodes[node];
    if (inService(r.state))
        return quoted(r.tag) + " is in service on " + here.name + "; force online is for a mirror that is not in service.";
    auto mirrors = c.equivalents(r.key, node);
    for (const auto& [other, eq] : mirrors)
        if (inService(eq->state))
            return quoted(r.tag) + " is in service on " + c.nodes[other].name + "; take it out of service there first.";
    plan.steps.push_back({Step::Kind::Note, node, r.tag,
                          here.name + ": clearing the data-corrupt flag of " + quoted(r.tag) + " (" + r.id + ")"});
    // The Restore has to precede the kit state steps: applying it runs updateKitStates, which sets
    // the other instances that keep a kit state to InSync and would wipe out a Resync applied
    // earlier.
    plan.steps.push_back({Step::Kind::Restore, node, r.tag, {}});
    // The data here is now the source: every target is copied again, whichever was newer.
    for (const auto& [other, eq] : mirrors) {
        // Two separate steps, so a report built between them shows the target as resynchronizing.
        // With two targets, the first is InSync again before the second enters Resync.
        plan.steps.push_back({Step::Kind::KitState, other, eq->tag, "Resync"});
        plan.steps.push_back({Step::Kind::KitState, other, eq->tag, "InSync"});
    }
    return plan;
}

}  // namespace

// Gives either a plan or the text of a refusal, and leaves the cluster unchanged. The node index
// is used unchecked, so the caller must pass a valid one.
std::variant<Plan, std::string> planKitAction(const Cluster& c, std::size_t node, const std::string& tag,
                                              const std::string& action, const std::vector<std::string>& targets) {
    const auto& here = c.nodes[node];
    const auto* r = here.find(tag);
    Plan plan{action, node, {tag}, {}, {}};
    if (!r || !isMirror(*r)) return "The kit of \"" + tag + "\" offers no action \"" + action + "\".";
    plan.keys.insert(r->key);
    // Branches off before the in-service check below, because it needs the opposite: a mirror that
    // is out of service.
    if (action == "force-online") return planForceOnline(c, node, *r, std::move(plan));
    if (action != "pause-mirror" && action != "resume-mirror")
        return "The kit of \"" + tag + "\" offers no action \"" + action + "\".";
    if (!inService(r->state)) return "\"" + tag + "\" is not the mirror source on " + here.name + ".";
    auto mirrors = c.equivalents(r->key, node);
    // Names are checked before a step is planned, so one wrong name refuses the whole request.
    // With node2 as the sole target, asking for node2 and node9 pauses nothing.
    for (const auto& t : targets)
        if (std::none_of(mirrors.begin(), mirrors.end(), [&](auto& m) { return c.nodes[m.first].name == t; }))
            return "\"" + t + "\" is not a target of \"" + tag + "\".";
    for (const auto& [other, eq] : mirrors) {
        const auto& name = c.nodes[other].name;
        if (!targets.empty() && std::find(targets.begin(), targets.end(), name) == targets.end()) continue;
        if (action == "pause-mirror") {
            if (eq->kitState == "Paused")
                plan.steps.push_back({Step::Kind::Note, other, eq->tag, name + ": the mirror to " + name + " is already paused"});
            else
                plan.steps.push_back({Step::Kind::KitState, other, eq->tag, "Paused"});
        } else if (waitsForResync(eq->kitState)) {
            plan.steps.push_back({Step::Kind::KitState, other, eq->tag, "Resync"});
            plan.steps.push_back({Step::Kind::KitState, other, eq->tag, "InSync"});
        } else {
            plan.steps.push_back({Step::Kind::Note, other, eq->tag, name + ": the mirror to " + name + " is already in sync"});
        }
    }
    return plan;
}

namespace {

struct MirrorHealth {
    const char* health;
    const char* status;
    int rank;            // 0 healthy, 1 worth a warning, 2 an error
    const char* phrase;  // the warning's ending: "The mirror to node2 " + phrase
};

// An unset kit state counts as healthy and must be tested first, as the later lines dereference
// it. States not listed, such as the OSU that updateKitStates gives a mirror going out of service,
// end up as offline with rank 1.
MirrorHealth healthOf(const std::optional<std::string>& kitState) {
    if (!kitState || *kitState == "InSync") return {"healthy", "Fully operational", 0, ""};
    if (*kitState == "Paused") return {"degraded", "Paused", 1, "is paused."};
    if (*kitState == "Resync") return {"degraded", "Resynchronizing", 1, "is resynchronizing."};
    if (*kitState == "OutOfSync") return {"failed", "Out of sync", 2, "is out of sync."};
    if (*kitState == "WaitForSource") return {"offline", "Waiting for the previous source", 1, "waits for the previous source."};
    if (*kitState == "WaitToConnect") return {"offline", "Waiting to resynchronize", 1, "waits to resynchronize."};
    if (*kitState == "KModFailure") return {"failed", "Kernel module failed to load", 2, "failed: a kernel module did not load."};
    return {"offline", "Offline", 1, "is offline."};
}

// Returns null or a pointer into props, valid until the mirrors there change. The json default
// lets a target that is not a string simply fail to match, where a string default would make value
// throw.
const json* storedMirror(const json& props, const std::string& target) {
    if (!props.contains("mirrors") || !props["mirrors"].is_array()) return nullptr;
    for (const auto& m : props["mirrors"])
        if (m.is_object() && m.value("target", json("")) == target) return &m;
    return nullptr;
}

std::string textOf(const json* record, const char* member, const std::string& fallback) {
    if (!record || !record->contains(member) || !(*record)[member].is_string()) return fallback;
    return (*record)[member].get<std::string>();
}

}  // namespace

json mirrorKitProperties(const Cluster& c, const ResourceInstance& r) {
    json props = r.kitProperties.is_object() ? r.kitProperties : json::object();
    // The instances of this mirror on every server, in node order; the source is the one in service.
    std::vector<std::pair<std::size_t, const ResourceInstance*>> instances;
    for (std::size_t i = 0; i < c.nodes.size(); ++i)
        for (const auto& inst : c.nodes[i].resources)
            if (inst.key == r.key) instances.emplace_back(i, &inst);
    auto source = std::find_if(instances.begin(), instances.end(), [](auto& e) { return inService(e.second->state); });
    if (source == instances.end()) return props;

    const auto& sourceName = c.nodes[source->first].name;
    json mirrors = json::array();
    int worst = 0;
    std::string warning;
    for (const auto& [index, inst] : instances) {
        if (inst == source->second) continue;
        const auto& target = c.nodes[index].name;
        const json* stored = storedMirror(props, target);
        auto health = healthOf(inst->kitState);
        // The replication type chosen when the mirror was extended to the target, else the stored one.
        auto type = textOf(&inst->kitProperties, "mirror_type", textOf(stored, "type", "synchronous"));
        json m = {{"health", health.health}, {"status", health.status}, {"source", sourceName},
                  {"target", target},        {"speed", "0"},           {"type", type}};
        // Progress is reported during a resync alone. A stored speed of "0", or none at all,
        // becomes "40.0 MB/s", while a stored "12.5 MB/s" is kept.
        if (inst->kitState == "Resync") {
            m["percent"] = stored && stored->contains("percent") && (*stored)["percent"].is_number() ? (*stored)["percent"] : json(0);
            auto speed = textOf(stored, "speed", "0");
            m["speed"] = speed == "0" ? "40.0 MB/s" : speed;
        }
        // The strict comparison keeps the first target of the worst rank. With node2 Paused (1),
        // node3 OutOfSync (2) and node4 KModFailure (2), the warning names node3 and the severity
        // is red.
        if (health.rank > worst) {
            worst = health.rank;
            warning = "The mirror to " + target + " " + health.phrase;
        }
        mirrors.push_back(std::move(m));
    }
    // Replaced after the loop and not during it, since stored points into the old array.
    props["mirrors"] = std::move(mirrors);
    if (worst == 0) {
        props.erase("severity");
        props.erase("warning");
    } else {
        props["severity"] = worst == 2 ? "red" : "yellow";
        props["warning"] = warning;
    }
    return props;
}

std::optional<std::string> mirrorPropertyRefusal(const ResourceInstance& r, const std::string& name, const json& value) {
    // Nine digits stay within a 32-bit long, so numberOf cannot overflow. It must run after a
    // match, since stol throws on text without a number.
    static const std::regex digits("^[0-9]{1,9}$");
    auto numberOf = [](const json& v) { return std::stol(v.get<std::string>()); };
    if (name == "compression_level") {
        if (!value.is_string() || !std::regex_match(value.get<std::string>(), digits) || numberOf(value) > 9)
            return "compression_level is a whole number from 0 to 9.";
        return std::nullopt;
    }
    if (name != "resync_speed_max" && name != "resync_speed_min") return std::nullopt;
    if (!value.is_string() || !std::regex_match(value.get<std::string>(), digits))
        return name + " is a whole number of KB per second.";
    const char* other = name == "resync_speed_max" ? "resync_speed_min" : "resync_speed_max";
    const auto& props = r.kitProperties;
    // Without a usable stored counterpart there is nothing to compare with, and the new limit is
    // accepted.
    if (!props.contains(other) || !props[other].is_string() || !std::regex_match(props[other].get<std::string>(), digits))
        return std::nullopt;
    long mine = numberOf(value), theirs = numberOf(props[other]);
    // Equal limits are refused. A new maximum of "4000" against a stored minimum of "5000" gives
    // mine 4000 and theirs 5000, so the text names 5000 as the minimum and 4000 as the maximum.
    bool ordered = name == "resync_speed_max" ? mine > theirs : mine < theirs;
    if (!ordered)
        return "The minimum resync speed (" + std::to_string(name == "resync_speed_min" ? mine : theirs) +
               ") must be below the maximum (" + std::to_string(name == "resync_speed_max" ? mine : theirs) + ").";
    return std::nullopt;
}

}  // namespace qvsim
