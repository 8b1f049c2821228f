// The small template language of kit data: placeholders in texts, cases chosen by conditions,
// and the conditions themselves. Kit data files are written in it (see sim/README.md).
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace qvsim::kits {

using nlohmann::json;

// The value at a dotted path ("resource.kit_properties.action_script_stats.restore"), or null.
const json* lookup(const json& vars, std::string_view path);

// A value as text: strings as they are, numbers and booleans written out, null and missing "".
std::string asText(const json* value);
inline std::string asText(const json& value) { return asText(&value); }

// Replaces every "{expr}" of `text`. An expression is one or more alternatives separated by "|",
// the first non-empty one wins; an alternative is a dotted path, "dir:path" or "base:path" (the
// folder or the last part of a path text), or a quoted literal 'text'. Placeholders may nest
// ("{a.{b}}"); "{{" and "}}" stand for the braces themselves. Substituted values are never read
// again as placeholders. A text that is one placeholder alone and names a list, record, number
// or boolean gives that value itself.
json expand(const std::string& text, const json& vars);

// A value description with the first case whose "when" holds merged over it (members of the case
// replace the description's); "cases" itself removed. Other values are returned unchanged.
json withCase(const json& spec, const json& vars);

// Evaluates a value template: texts expanded, cases chosen, records and lists walked. A record
// that holds "value" (after its case is chosen) stands for that value; members that come out
// null are dropped, so a case can remove a member by setting it to null.
json evaluate(const json& tmpl, const json& vars);

// One condition on one value (null when absent): a plain value compares as text; a list means
// any of its values; a record combines "pattern", "not_pattern" (regular expressions searched in
// the text), "empty" (true or false), "in", "not_in" (lists), "longer_than" (characters),
// "not" (a condition) and "exists" (true or false).
bool holds(const json& condition, const json* value);

// Every condition of a "when" record, each keyed by a dotted path into `vars`.
bool whenHolds(const json& when, const json& vars);

// Whether a refusal or warning rule fires for `value`: its own condition members (as in holds)
// apply to the value, its "when" to the other variables. A rule with neither always fires.
bool ruleFires(const json& rule, const json* value, const json& vars);

// Checks the regular expressions of a data file once, at start; throws std::invalid_argument
// naming the first one that does not compile.
void checkPatterns(const json& data);

}  // namespace qvsim::kits
