/*
 * Finds the hierarchy an extend would copy and decides which priorities its two ends may have.
 * extendSource resolves server and tag and collects the priorities held by equivalents on other
 * servers; the choices, the checks and the JSON answers are all worked out from that one result.
 * Nothing is stored between calls, so an offered choice is checked again when it is sent back. A
 * source that cannot be resolved ends the work early, since no priority can be judged without it.
 */
#include "kits/priorities.hpp"

namespace qvsim::kits {

namespace {

constexpr int kMinPriority = 1;
constexpr int kMaxPriority = 999;
constexpr std::size_t kChoiceCount = 10;

std::string field(const json& fields, const char* name) {
    return fields.contains(name) && fields[name].is_string() ? fields[name].get<std::string>() : "";
}

std::string rangeMessage(const char* name) {
    return std::string(name) + " must be a whole number from 1 to 999.";
}

}  // namespace

// Parses without checking the range, which preExtendProblems does. Text may hold digits only, at
// most six, so std::stoi cannot overflow: "0042" gives 42 and "1000" gives 1000, while "-5", "1.5"
// and the empty text give nothing.
std::optional<int> priorityValue(const json* value) {
    if (!value) return std::nullopt;
    if (value->is_number_integer()) return value->get<int>();
    if (!value->is_string()) return std::nullopt;
    const auto& text = value->get_ref<const std::string&>();
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return std::stoi(text);
}

std::variant<ExtendSource, Problem> extendSource(const Cluster& c, std::size_t target, const json& fields) {
    auto sys = field(fields, "template_sys");
    auto tag = field(fields, "template_tag");
    if (sys.empty()) return Problem{"template_sys", "template_sys is required."};
    auto node = c.nodeIndex(sys);
    if (!node) return Problem{"template_sys", "Server \"" + sys + "\" is not in the cluster."};
    // Compared as indexes after the lookup, so the source is never the target itself.
    if (*node == target)
        return Problem{"template_sys", "The template server must differ from the target server " + sys + "."};
    if (tag.empty()) return Problem{"template_tag", "template_tag is required."};
    const auto* r = c.nodes[*node].find(tag);
    if (!r) return Problem{"template_tag", "Resource \"" + tag + "\" not found on " + sys + "."};
    ExtendSource s{*node, r, connectedTags(c.nodes[*node], tag), false, {}};
    // One member with an equivalent elsewhere is enough to make the whole hierarchy extended. The
    // template server is left out of the search, so its own priorities stay out of usedElsewhere.
    for (const auto& t : s.component)
        for (const auto& [other, eq] : c.equivalents(c.nodes[*node].find(t)->key, *node)) {
            s.extended = true;
            s.usedElsewhere.insert(eq->priority);
        }
    return s;
}

std::vector<int> templatePriorityChoices(const ExtendSource& s) {
    // An extended hierarchy keeps its priority on the template server, so the single choice is the
    // current one.
    if (s.extended) return {s.resource->priority};
    std::vector<int> out;
    for (int p = kMinPriority; out.size() < kChoiceCount; ++p) out.push_back(p);
    return out;
}

std::vector<int> targetPriorityChoices(const ExtendSource& s, std::optional<int> templatePriority) {
    std::set<int> used = s.usedElsewhere;
    // The template's priority is unavailable to the target too. If extended it is the stored one,
    // whatever was sent; otherwise the one sent, or the current one when none was.
    used.insert(s.extended ? s.resource->priority : templatePriority.value_or(s.resource->priority));
    std::vector<int> out;
    // Multiples of ten leave gaps for later servers. With 1 and 10 used, the offer is 20, 30 and
    // so on up to 110.
    for (int p = 10; p <= kMaxPriority && out.size() < kChoiceCount; p += 10)
        if (!used.count(p)) out.push_back(p);
    // Runs only when no multiple of ten is free, and stops at the lowest free number, so it adds
    // one choice at most. With all of 1 to 999 used the list stays empty.
    for (int p = kMinPriority; p <= kMaxPriority && out.empty(); ++p)
        if (!used.count(p)) out.push_back(p);
    return out;
}

// A source problem is returned alone. Otherwise each priority gets at most one problem, the
// template's first, which is the one planPreExtend shows.
std::vector<Problem> preExtendProblems(const Cluster& c, std::size_t target, const json& fields) {
    auto found = extendSource(c, target, fields);
    if (auto* problem = std::get_if<Problem>(&found)) return {*problem};
    const auto& s = std::get<ExtendSource>(found);
    std::vector<Problem> out;
    // A priority outside the range counts as 0 (no priority).
    auto inRange = [](std::optional<int> p) { return p && *p >= kMinPriority && *p <= kMaxPriority ? *p : 0; };
    int tp = inRange(priorityValue(fields.contains("template_priority") ? &fields["template_priority"] : nullptr));
    int gp = inRange(priorityValue(fields.contains("target_priority") ? &fields["target_priority"] : nullptr));
    const auto& sys = c.nodes[s.node].name;
    if (tp == 0) {
        out.push_back({"template_priority", rangeMessage("template_priority")});
    } else if (s.extended && tp != s.resource->priority) {
        out.push_back({"template_priority", "The hierarchy is already extended; its priority on " + sys + " stays " +
                                                std::to_string(s.resource->priority) + "."});
    } else if (!s.extended && s.usedElsewhere.count(tp)) {
        out.push_back({"template_priority", "Priority " + std::to_string(tp) + " is already in use."});
    }
    if (gp == 0) {
        out.push_back({"target_priority", rangeMessage("target_priority")});
    } else if (s.usedElsewhere.count(gp) || (s.extended && gp == s.resource->priority)) {
        out.push_back({"target_priority", "Priority " + std::to_string(gp) + " is already in use by this hierarchy."});
    } else if (gp == tp) {
        out.push_back({"target_priority", "The target priority must differ from the template priority."});
    }
    return out;
}

Answer priorityParameter(const Cluster& c, std::size_t target, const std::string& name, const std::string& selector,
                         const json& query) {
    if (name != "template_priority" && name != "target_priority")
        return refusal(400, "The pre-extend template has no parameter \"" + name + "\".");
    auto found = extendSource(c, target, query);
    if (auto* problem = std::get_if<Problem>(&found)) return refusal(400, problem->second);
    const auto& s = std::get<ExtendSource>(found);
    auto choices = name == "template_priority"
                       ? templatePriorityChoices(s)
                       : targetPriorityChoices(s, priorityValue(query.contains("template_priority")
                                                                    ? &query["template_priority"]
                                                                    : nullptr));
    if (selector == "choices") return {200, {{"choices", choices}}};
    // Any selector but "choices" gets the default, which is the first choice, or null when there
    // is none.
    return {200, {{"default", choices.empty() ? json(nullptr) : json(choices.front())}}};
}

Answer preExtendValidateAll(const Cluster& c, std::size_t target, const json& body) {
    auto problems = preExtendProblems(c, target, body);
    json parameters = json::object();
    // All four start as valid with the sent value echoed; the problems then overwrite the entries
    // they name.
    for (const char* name : {"template_sys", "template_tag", "template_priority", "target_priority"})
        parameters[name] = {{"is_valid", "valid"}, {"message", ""}, {"value", body.value(name, json(""))}};
    std::string message;
    for (const auto& [name, text] : problems) {
        parameters[name]["is_valid"] = "invalid";
        parameters[name]["message"] = text;
        message += (message.empty() ? "" : "\n") + text;
    }
    json answer = {{"is_valid", problems.empty() ? "valid" : "invalid"},
                   {"message", problems.empty() ? "The parameters are valid." : message},
                   {"parameters", parameters}};
    return {problems.empty() ? 200 : 400, answer};
}

}  // namespace qvsim::kits
