#include "http/message.hpp"

namespace qvsim {

std::optional<std::string> Request::header(const std::string& lowerName) const {
    auto it = headers.find(lowerName);
    if (it == headers.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> Request::queryValue(const std::string& key) const {
    auto it = query.find(key);
    if (it == query.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> Request::queryValues(const std::string& key) const {
    std::vector<std::string> out;
    auto [from, to] = query.equal_range(key);
    for (auto it = from; it != to; ++it) out.push_back(it->second);
    return out;
}

Response jsonResponse(int status, const nlohmann::json& body) {
    Response r;
    r.status = status;
    r.body = body.dump();
    return r;
}

Response errorResponse(int status, const std::string& message) {
    return jsonResponse(status, {{"message", message}});
}

Response validationError(const std::string& message,
                         const std::vector<std::pair<std::string, std::string>>& problems) {
    nlohmann::json params = nlohmann::json::object();
    for (const auto& [name, text] : problems) params[name] = {{"is_valid", false}, {"message", text}};
    return jsonResponse(400, {{"message", message}, {"is_valid", false}, {"parameters", params}});
}

Response textResponse(int status, std::string body) {
    Response r;
    r.status = status;
    r.contentType = "text/plain; charset=utf-8";
    r.body = std::move(body);
    return r;
}

static int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string percentDecode(const std::string& text, bool plusIsSpace) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
            hexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else if (plusIsSpace && text[i] == '+') {
            out += ' ';
        } else {
            out += text[i];
        }
    }
    return out;
}

void parseTarget(const std::string& target, std::string& path,
                 std::multimap<std::string, std::string>& query) {
    auto q = target.find('?');
    path = target.substr(0, q);
    if (q == std::string::npos) return;
    std::string rest = target.substr(q + 1);
    std::size_t start = 0;
    while (start <= rest.size()) {
        auto amp = rest.find('&', start);
        std::string pair = rest.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
        if (!pair.empty()) {
            auto eq = pair.find('=');
            query.emplace(percentDecode(pair.substr(0, eq), true),
                          eq == std::string::npos ? "" : percentDecode(pair.substr(eq + 1), true));
        }
        if (amp == std::string::npos) break;
        start = amp + 1;
    }
}

}  // namespace qvsim
