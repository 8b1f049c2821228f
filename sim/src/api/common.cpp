/*
 * Helpers for reading request input and for preparing requests to be logged. Bodies are parsed
 * into either a JSON object or a ready error response, which the caller must tell apart before
 * use. The logging side works on copies and masks values whose key contains "password", leaving
 * the request itself unchanged.
 */
#include "api/common.hpp"

#include <algorithm>

namespace qvsim {

std::variant<nlohmann::json, Response> jsonObjectBody(const Request& request, bool emptyIsObject) {
    bool blank = std::all_of(request.body.begin(), request.body.end(),
                             [](unsigned char c) { return std::isspace(c); });
    // Without emptyIsObject a blank body goes on to the parser and ends in a 400.
    if (blank && emptyIsObject) return nlohmann::json::object();
    // The last argument turns exceptions off, so bad input comes back as a discarded value.
    auto body = nlohmann::json::parse(request.body, nullptr, false);
    if (body.is_discarded()) return errorResponse(400, "The request body is not valid JSON.");
    if (!body.is_object()) return errorResponse(400, "The request body must be a JSON object.");
    return body;
}

// Every colon becomes a slash, which lets a tag with slashes fit into one path segment: "a:b"
// gives "a/b".
std::string tagFromPath(const std::string& segment) {
    std::string tag = segment;
    std::replace(tag.begin(), tag.end(), ':', '/');
    return tag;
}

std::vector<std::string> splitList(const std::vector<std::string>& values) {
    std::vector<std::string> out;
    for (const auto& v : values) {
        std::size_t start = 0;
        // Equality is allowed so that text ending in a comma is handled: "a," reaches start 2,
        // takes an empty item and stops. Empty items are dropped, and blanks around items are
        // kept.
        while (start <= v.size()) {
            auto comma = v.find(',', start);
            auto item = v.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            if (!item.empty()) out.push_back(item);
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    }
    return out;
}

namespace {
bool maskSecrets(nlohmann::json& j) {
    bool masked = false;
    if (j.is_object()) {
        for (auto& [key, value] : j.items()) {
            // The match covers any key containing the word, and the value is replaced whatever its
            // type, except null.
            if (key.find("password") != std::string::npos && !value.is_null()) {
                value = "********";
                masked = true;
            } else {
                // The recursive call has to come first: with `masked` on the left, the rest would
                // be skipped after the first hit.
                masked = maskSecrets(value) || masked;
            }
        }
    } else if (j.is_array()) {
        for (auto& item : j) masked = maskSecrets(item) || masked;
    }
    return masked;
}
}  // namespace

std::string withoutSecrets(const std::string& body) {
    // Spares the parsing for bodies that cannot contain such a key in plain spelling.
    if (body.find("password") == std::string::npos) return body;
    auto parsed = nlohmann::json::parse(body, nullptr, false);
    if (parsed.is_discarded() || !maskSecrets(parsed)) return body;
    // Reached only when something was masked, since dump() does not keep the original spacing.
    return parsed.dump();
}

std::string loggedTarget(const Request& request) {
    std::string target = request.path;
    std::string sep = "?";
    for (const auto& [k, v] : request.query) {
        target += sep + k + "=" + (k.find("password") == std::string::npos ? v : std::string("********"));
        sep = "&";
    }
    return target;
}

}  // namespace qvsim
