// Extend priorities, computed from the model: the choices offered for the template and target
// priority, and the checks of pre-extend and extend (range, already used, template fixed once
// the hierarchy has been extended).
#pragma once

#include "kits/templates.hpp"

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace qvsim::kits {

// The hierarchy an extend copies: the template resource on the template server and the tags
// of its hierarchy there.
struct ExtendSource {
    std::size_t node = 0;
    const ResourceInstance* resource = nullptr;
    std::vector<std::string> component;
    bool extended = false;      // some member already has an equivalent on another server
    std::set<int> usedElsewhere;  // priorities of the members' equivalents off the template server
};

using Problem = std::pair<std::string, std::string>;  // parameter, message

// The source named by template_sys and template_tag, as seen from `target`, or what is wrong.
std::variant<ExtendSource, Problem> extendSource(const Cluster& c, std::size_t target, const json& fields);

// A priority sent as a number or as text of digits.
std::optional<int> priorityValue(const json* value);

std::vector<int> templatePriorityChoices(const ExtendSource& s);
std::vector<int> targetPriorityChoices(const ExtendSource& s, std::optional<int> templatePriority);

// Every problem of the four pre-extend fields (template_sys, template_tag, template_priority,
// target_priority) on `target`; empty when they may be used.
std::vector<Problem> preExtendProblems(const Cluster& c, std::size_t target, const json& fields);

Answer priorityParameter(const Cluster& c, std::size_t target, const std::string& name, const std::string& selector,
                         const json& query);
Answer preExtendValidateAll(const Cluster& c, std::size_t target, const json& body);

}  // namespace qvsim::kits
