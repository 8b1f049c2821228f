// Sign-in tokens: header.payload.signature in base64url, HMAC-SHA256 signed with a random key
// per node. Rotating the key revokes every token the node issued.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace qvsim {

std::string base64UrlEncode(const std::string& bytes);
std::optional<std::string> base64UrlDecode(const std::string& text);
bool constantTimeEquals(const std::string& a, const std::string& b);

class TokenIssuer {
public:
    TokenIssuer(std::string issuer, std::chrono::seconds lifetime);

    std::string issue(const std::string& username) const;
    std::string issue(const std::string& username, long long expiresAt) const;
    // The user name of a valid token; nothing for a malformed, forged or expired token.
    std::optional<std::string> verify(const std::string& token) const;
    void rotateKey();  // revokes every token issued so far

private:
    std::string sign(const std::string& data) const;

    std::string issuer_;
    std::chrono::seconds lifetime_;
    std::vector<unsigned char> key_;
};

}  // namespace qvsim
