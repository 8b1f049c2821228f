/*
 * Interprets the small template language of kit data: placeholders in text, cases that depend on
 * variables, and conditions on values. evaluate walks a template and gives its texts to expand,
 * which reads each placeholder and resolves it through lookup. withCase picks a case by whenHolds,
 * which tests the value at each path with holds; ruleFires joins both kinds of condition for one
 * rule. No state is kept between calls. Searching does not catch a malformed pattern's exception,
 * so checkPatterns should have passed over the data first.
 */
#include "kits/values.hpp"

#include <regex>
#include <stdexcept>

namespace qvsim::kits {

namespace {

// Digits only, so "-1", "1a" and an empty part are not taken for a list position.
bool isIndex(std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string trim(std::string_view s) {
    auto b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    auto e = s.find_last_not_of(' ');
    return std::string(s.substr(b, e - b + 1));
}

// "/opt/db/data" gives "/opt/db", "/data" gives "/", and a name without a slash gives "".
std::string dirOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return "";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// A path that ends in a slash has an empty base: "/opt/db/" gives "".
std::string baseOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// One alternative of an expression: a literal, a function of a path, or a path.
json alternative(const std::string& alt, const json& vars) {
    // Tested before the colon, so 'a:b' in quotes is a literal and not a function call. The size
    // test keeps a lone quote from serving as both ends.
    if (alt.size() >= 2 && alt.front() == '\'' && alt.back() == '\'') return alt.substr(1, alt.size() - 2);
    auto colon = alt.find(':');
    // Whatever contains a colon is read as a function; an unknown one gives null, so the next
    // alternative gets its turn.
    if (colon != std::string::npos) {
        auto fn = alt.substr(0, colon);
        auto arg = asText(lookup(vars, alt.substr(colon + 1)));
        if (fn == "dir") return dirOf(arg);
        if (fn == "base") return baseOf(arg);
        return nullptr;
    }
    const json* v = lookup(vars, alt);
    return v ? *v : json(nullptr);
}

// false, 0 and an empty list are not blank, so they end the search for an alternative.
bool isBlank(const json& v) { return v.is_null() || (v.is_string() && v.get_ref<const std::string&>().empty()); }

// Takes the first alternative that is not blank: "info | tag | 'none'" with an empty info and the
// tag "db" gives "db". The last one is returned even when blank. The split comes before quotes are
// looked at, so a literal cannot contain a bar.
json resolveExpression(const std::string& expr, const json& vars) {
    std::size_t start = 0;
    while (true) {
        auto bar = expr.find('|', start);
        auto value = alternative(trim(std::string_view(expr).substr(start, bar == std::string::npos ? std::string::npos : bar - start)), vars);
        if (!isBlank(value) || bar == std::string::npos) return value;
        start = bar + 1;
    }
}

// Reads one placeholder body from text[i] (just after "{") up to its closing brace, expanding
// nested placeholders first. Leaves i after the closing brace.
std::string readExpression(const std::string& text, std::size_t& i, const json& vars) {
    std::string expr;
    while (i < text.size()) {
        char ch = text[i];
        if (ch == '}') {
            ++i;
            return expr;
        }
        if (ch == '{') {
            ++i;
            // The inner result becomes part of the outer path: in "{kit_properties.{name}}" with
            // the name "port", the path read is kit_properties.port. The recursive call moves `i`
            // past the inner closing brace.
            expr += asText(resolveExpression(readExpression(text, i, vars), vars));
            continue;
        }
        expr += ch;
        ++i;
    }
    return expr;  // unclosed: the rest of the text
}

// Counts UTF-8 characters by skipping continuation bytes: 0xC3 0xA9 counts as one, because 0xA9 &
// 0xC0 is 0x80.
std::size_t characters(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// The regular expression engine recurses per character; longer texts are not searched at all
// (they count as not matching), so no request can exhaust the stack.
constexpr std::size_t kLongestSearchedText = 4096;

bool searches(const json& pattern, const std::string& text) {
    // The limit is in bytes. A longer text does not match, so "not_pattern" holds for it.
    if (text.size() > kLongestSearchedText) return false;
    // A match anywhere in the text is enough; a pattern meant for the whole text needs ^ and $.
    return std::regex_search(text, std::regex(pattern.get<std::string>(), std::regex::ECMAScript));
}

}  // namespace

// Follows names through records and digits through lists, as in "disks.0.name". The result points
// into `vars`, so it is valid only while `vars` lives unchanged. A member whose name contains a
// dot cannot be reached.
const json* lookup(const json& vars, std::string_view path) {
    const json* at = &vars;
    std::size_t start = 0;
    // With <= the empty part after a trailing dot is looked up too, so "a." does not pass for "a".
    while (start <= path.size()) {
        auto dot = path.find('.', start);
        auto part = path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        if (at->is_object()) {
            auto it = at->find(std::string(part));
            if (it == at->end()) return nullptr;
            at = &*it;
        } else if (at->is_array() && isIndex(part)) {
            auto index = std::stoul(std::string(part));
            if (index >= at->size()) return nullptr;
            at = &(*at)[index];
        } else {
            return nullptr;
        }
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return at;
}

// Text comes back without quotes and other values in their JSON form, such as 5, true or [].
std::string asText(const json* value) {
    if (!value || value->is_null()) return "";
    if (value->is_string()) return value->get<std::string>();
    return value->dump();
}

json expand(const std::string& text, const json& vars) {
    // A lone placeholder keeps the type of what it names.
    if (text.size() >= 2 && text.front() == '{' && text[1] != '{' && text.back() == '}') {
        std::size_t i = 1;
        auto expr = readExpression(text, i, vars);
        // "{a}-{b}" also starts and ends with braces, but its first placeholder stops at position
        // 3 of 7, so it is joined as text below.
        if (i == text.size()) {
            auto value = resolveExpression(expr, vars);
            if (!value.is_string() && !value.is_null()) return value;
            // A missing value becomes empty text rather than null, so evaluate keeps the member
            // instead of leaving it out.
            return asText(value);
        }
    }
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        char ch = text[i];
        // Doubled braces stand for single ones: "{{x}}" gives "{x}" without any lookup.
        if (ch == '{' && i + 1 < text.size() && text[i + 1] == '{') {
            out += '{';
            i += 2;
        } else if (ch == '}' && i + 1 < text.size() && text[i + 1] == '}') {
            out += '}';
            i += 2;
        } else if (ch == '{') {
            ++i;
            out += asText(resolveExpression(readExpression(text, i, vars), vars));
        } else {
            out += ch;
            ++i;
        }
    }
    return out;
}

// The first case whose "when" holds lays its members over the spec, and later cases are not tried.
// A case without "when" holds for any variables, so placed last it serves as the "otherwise".
json withCase(const json& spec, const json& vars) {
    if (!spec.is_object() || !spec.contains("cases")) return spec;
    json out = spec;
    // Removed before the merge, so the recursive call goes on only if the chosen case brings its
    // own cases.
    out.erase("cases");
    for (const auto& c : spec["cases"]) {
        if (!whenHolds(c.value("when", json::object()), vars)) continue;
        for (const auto& [key, value] : c.items())
            if (key != "when") out[key] = value;
        return withCase(out, vars);  // a case may bring cases of its own
    }
    return out;
}

// Texts are expanded, lists and records are evaluated member by member, and numbers, booleans and
// null are returned as they are.
json evaluate(const json& tmpl, const json& vars) {
    if (tmpl.is_string()) return expand(tmpl.get<std::string>(), vars);
    if (tmpl.is_array()) {
        json out = json::array();
        for (const auto& item : tmpl) out.push_back(evaluate(item, vars));
        return out;
    }
    if (!tmpl.is_object()) return tmpl;
    // {"literal": x} stands for x as written (a record that holds "value" of its own, say).
    if (tmpl.size() == 1 && tmpl.contains("literal")) return tmpl["literal"];
    json spec = withCase(tmpl, vars);
    // "value" stands for the whole record, and the other members are dropped. It is tested after
    // the cases, so a case can supply it.
    if (spec.contains("value")) return evaluate(spec["value"], vars);
    json out = json::object();
    for (const auto& [key, value] : spec.items()) {
        auto evaluated = evaluate(value, vars);
        // Names are templates too. A member whose value comes out null is left out; if two names
        // expand to the same text, the later one stays.
        if (!evaluated.is_null()) out[asText(expand(key, vars))] = std::move(evaluated);
    }
    return out;
}

// The form of the condition decides: null asks for an absent value, a list for one of its items, a
// record for all its operators, and anything else for equality. Comparison is by text, so 5 equals
// "5".
bool holds(const json& condition, const json* value) {
    std::string text = asText(value);
    if (condition.is_null()) return !value || value->is_null();
    if (condition.is_array()) {
        // An absent value reads as empty text here, so a list containing "" accepts it, whereas
        // the plain condition "" below requires a value that is present.
        for (const auto& c : condition)
            if (asText(c) == text) return true;
        return false;
    }
    if (!condition.is_object()) return value && !value->is_null() && asText(condition) == text;
    // Operators are combined with "and", so {"pattern": "^a", "longer_than": 3} needs both. An
    // empty record holds for any value.
    for (const auto& [key, want] : condition.items()) {
        bool ok = true;
        if (key == "pattern") ok = searches(want, text);
        else if (key == "not_pattern") ok = !searches(want, text);
        else if (key == "empty") {
            // An empty list or record is empty too, not its written form "[]".
            bool none = text.empty() || (value && value->is_structured() && value->empty());
            ok = none == want.get<bool>();
        }
        else if (key == "in") ok = holds(want, value);
        else if (key == "not_in") ok = !holds(want, value);
        else if (key == "longer_than") ok = characters(text) > want.get<std::size_t>();
        else if (key == "not") ok = !holds(want, value);
        else if (key == "exists") ok = (value && !value->is_null()) == want.get<bool>();
        if (!ok) return false;
    }
    return true;
}

// An empty record holds, and something that is not a record does not.
bool whenHolds(const json& when, const json& vars) {
    if (!when.is_object()) return false;
    for (const auto& [path, condition] : when.items())
        if (!holds(condition, lookup(vars, path))) return false;
    return true;
}

// The rule's own operators test the value and its "when" tests the variables; both must hold. A
// rule with neither fires every time.
bool ruleFires(const json& rule, const json* value, const json& vars) {
    // Repeats the operators holds knows; one added there has no effect in a rule until it is
    // listed here too.
    static const char* kOwn[] = {"pattern", "not_pattern", "empty", "in", "not_in", "longer_than", "not", "exists"};
    json own = json::object();
    for (const char* k : kOwn)
        if (rule.contains(k)) own[k] = rule[k];
    if (!own.empty() && !holds(own, value)) return false;
    if (rule.contains("when") && !whenHolds(rule["when"], vars)) return false;
    return true;
}

// Goes through the data at every depth, so any member named "pattern" or "not_pattern" must be a
// regular expression, wherever it stands.
void checkPatterns(const json& data) {
    if (data.is_array()) {
        for (const auto& item : data) checkPatterns(item);
        return;
    }
    if (!data.is_object()) return;
    for (const auto& [key, value] : data.items()) {
        if ((key == "pattern" || key == "not_pattern") && value.is_string()) {
            try {
                // Built only to see whether it compiles, with the same grammar that searches uses.
                std::regex(value.get<std::string>(), std::regex::ECMAScript);
            } catch (const std::regex_error&) {
                throw std::invalid_argument("the pattern " + value.dump() + " is not a regular expression");
            }
        } else if ((key == "pattern" || key == "not_pattern")) {
            throw std::invalid_argument("a \"" + key + "\" must be text");
        } else {
            checkPatterns(value);
        }
    }
}

}  // namespace qvsim::kits
