// Transport-neutral request and answer records, so that handlers need no HTTP library.
#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qvsim {

struct Request {
    std::string method;
    std::string path;  // without the query, still percent-encoded
    std::multimap<std::string, std::string> query;  // decoded
    std::map<std::string, std::string> headers;     // lower-case names
    std::string body;
    std::size_t node = 0;                        // the node that received it
    std::map<std::string, std::string> params;   // decoded path parameters
    std::string username;                        // set once the token is checked
    std::string role;

    std::optional<std::string> header(const std::string& lowerName) const;
    std::optional<std::string> queryValue(const std::string& key) const;
    std::vector<std::string> queryValues(const std::string& key) const;
};

// Produces a streamed answer line by line; next() gives nothing once the stream is over.
class LineSource {
public:
    virtual ~LineSource() = default;
    virtual std::optional<std::string> next() = 0;
};

struct Response {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    std::shared_ptr<LineSource> stream;  // set for chunked, streamed answers
};

Response jsonResponse(int status, const nlohmann::json& body);
Response errorResponse(int status, const std::string& message);
// 400 with per-parameter results: parameter -> message.
Response validationError(const std::string& message,
                         const std::vector<std::pair<std::string, std::string>>& problems);
Response textResponse(int status, std::string body);

// Query strings also turn '+' into a blank; path segments keep it.
std::string percentDecode(const std::string& text, bool plusIsSpace = false);
void parseTarget(const std::string& target, std::string& path,
                 std::multimap<std::string, std::string>& query);

}  // namespace qvsim
