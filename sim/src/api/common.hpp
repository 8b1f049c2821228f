// Small helpers shared by the REST handlers.
#pragma once

#include "http/message.hpp"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace qvsim {

// The request body as a JSON object, or the 400 answer to give. An empty body counts as {}
// when `emptyIsObject` is set.
std::variant<nlohmann::json, Response> jsonObjectBody(const Request& request, bool emptyIsObject = false);

// A resource tag from a path segment: ":" stands for "/".
std::string tagFromPath(const std::string& segment);

// Values of a query parameter, each split at commas: ?tags=a,b&tags=c gives a, b, c.
std::vector<std::string> splitList(const std::vector<std::string>& values);

// A request body as the request log may keep it: the values of members whose name holds
// "password" (at any depth) become "********". Other bodies, JSON or not, are kept as sent.
std::string withoutSecrets(const std::string& body);

// The request's path and query as the request log keeps them: the values of query parameters
// whose name holds "password" written as "********" (a kit's choices may be asked with one).
std::string loggedTarget(const Request& request);

}  // namespace qvsim
