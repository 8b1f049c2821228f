#include "auth/token.hpp"

#include <nlohmann/json.hpp>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace qvsim {

namespace {
const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

long long nowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}
}  // namespace

std::string base64UrlEncode(const std::string& bytes) {
    std::string out;
    unsigned int buffer = 0;
    int bits = 0;
    for (unsigned char ch : bytes) {
        buffer = (buffer << 8) | ch;
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            out += kAlphabet[(buffer >> bits) & 0x3F];
        }
    }
    if (bits > 0) out += kAlphabet[(buffer << (6 - bits)) & 0x3F];
    return out;
}

std::optional<std::string> base64UrlDecode(const std::string& text) {
    std::string out;
    unsigned int buffer = 0;
    int bits = 0;
    for (char ch : text) {
        int v;
        if (ch >= 'A' && ch <= 'Z') v = ch - 'A';
        else if (ch >= 'a' && ch <= 'z') v = ch - 'a' + 26;
        else if (ch >= '0' && ch <= '9') v = ch - '0' + 52;
        else if (ch == '-') v = 62;
        else if (ch == '_') v = 63;
        else return std::nullopt;
        buffer = (buffer << 6) | static_cast<unsigned>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((buffer >> bits) & 0xFF);
        }
    }
    return out;
}

bool constantTimeEquals(const std::string& a, const std::string& b) {
    // Compare fixed-size digests so that neither content nor length leaks through timing.
    unsigned char da[EVP_MAX_MD_SIZE], db[EVP_MAX_MD_SIZE];
    unsigned int la = 0, lb = 0;
    EVP_Digest(a.data(), a.size(), da, &la, EVP_sha256(), nullptr);
    EVP_Digest(b.data(), b.size(), db, &lb, EVP_sha256(), nullptr);
    return CRYPTO_memcmp(da, db, la) == 0 && a.size() == b.size();
}

TokenIssuer::TokenIssuer(std::string issuer, std::chrono::seconds lifetime)
    : issuer_(std::move(issuer)), lifetime_(lifetime) {
    rotateKey();
}

void TokenIssuer::rotateKey() {
    key_.assign(32, 0);
    if (RAND_bytes(key_.data(), static_cast<int>(key_.size())) != 1)
        throw std::runtime_error("cannot make a random signing key");
}

std::string TokenIssuer::sign(const std::string& data) const {
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    HMAC(EVP_sha256(), key_.data(), static_cast<int>(key_.size()),
         reinterpret_cast<const unsigned char*>(data.data()), data.size(), mac, &len);
    return base64UrlEncode(std::string(reinterpret_cast<char*>(mac), len));
}

std::string TokenIssuer::issue(const std::string& username) const {
    return issue(username, nowSeconds() + lifetime_.count());
}

std::string TokenIssuer::issue(const std::string& username, long long expiresAt) const {
    nlohmann::json header = {{"alg", "HS256"}, {"typ", "JWT"}};
    nlohmann::json payload = {
        {"username", username}, {"exp", expiresAt}, {"iat", nowSeconds()}, {"iss", issuer_}};
    std::string data = base64UrlEncode(header.dump()) + "." + base64UrlEncode(payload.dump());
    return data + "." + sign(data);
}

std::optional<std::string> TokenIssuer::verify(const std::string& token) const {
    auto first = token.find('.');
    auto second = first == std::string::npos ? first : token.find('.', first + 1);
    if (second == std::string::npos || token.find('.', second + 1) != std::string::npos)
        return std::nullopt;
    std::string data = token.substr(0, second);
    if (!constantTimeEquals(sign(data), token.substr(second + 1))) return std::nullopt;
    auto payloadText = base64UrlDecode(token.substr(first + 1, second - first - 1));
    if (!payloadText) return std::nullopt;
    auto payload = nlohmann::json::parse(*payloadText, nullptr, false);
    if (!payload.is_object() || !payload.contains("username") || !payload["username"].is_string() ||
        !payload.contains("exp") || !payload["exp"].is_number_integer())
        return std::nullopt;
    if (payload["exp"].get<long long>() <= nowSeconds()) return std::nullopt;
    return payload["username"].get<std::string>();
}

}  // namespace qvsim
