// Sign-in tokens: what verifies and what is refused.
#include "auth/token.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace qvsim {
namespace {

// Issues tokens and checks which strings verify accepts by returning a user name. A token is three
// texts joined by dots, the middle one being base64url JSON with username and exp. part skips
// index dots from the left and returns the piece up to the next dot or the end, so the piece must
// exist; the tests use it to read a payload and to build altered tokens from genuine pieces.
std::string part(const std::string& token, int index) {
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) start = token.find('.', start) + 1;
    auto end = token.find('.', start);
    return token.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

TEST(TokenTest, PayloadCarriesUserNameAndExpiry) {
    TokenIssuer issuer("node1", std::chrono::seconds(3600));
    auto token = issuer.issue("admin");
    auto payload = nlohmann::json::parse(*base64UrlDecode(part(token, 1)));
    EXPECT_EQ(payload["username"], "admin");
    auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    // The clock is read after issuing, so five seconds of slack absorb the delay.
    EXPECT_NEAR(payload["exp"].get<long long>(), now + 3600, 5);
    EXPECT_EQ(issuer.verify(token), "admin");
}

TEST(TokenTest, RefusesForgedExpiredRevokedAndMalformedTokens) {
    TokenIssuer issuer("node1", std::chrono::seconds(3600));
    TokenIssuer other("node2", std::chrono::seconds(3600));
    auto good = issuer.issue("guest");
    // Keeps the guest token's first and last parts around an admin payload that expires far in the
    // future, so expiry cannot be the reason for refusal.
    auto forgedPayload = part(good, 0) + "." +
                         base64UrlEncode(R"({"username":"admin","exp":4102444800})") + "." + part(good, 2);
    auto flipped = good;
    flipped.back() = flipped.back() == 'A' ? 'B' : 'A';
    struct Case {
        const char* name;
        std::string token;
    } cases[] = {
        {"payload changed", forgedPayload},
        {"signature changed", flipped},
        {"signed by another node", other.issue("guest")},
        {"expired", issuer.issue("guest", 1000)},
        {"empty", ""},
        {"two parts", part(good, 0) + "." + part(good, 1)},
        {"four parts", good + ".x"},
        {"not base64url", "a$b.c$d.e$f"},
        {"unsigned", part(good, 0) + "." + part(good, 1) + "."},
    };
    for (const auto& k : cases) EXPECT_FALSE(issuer.verify(k.token).has_value()) << k.name;

    // Comes after the table, since a new key alone would make the earlier tokens fail.
    issuer.rotateKey();
    EXPECT_FALSE(issuer.verify(good).has_value()) << "revoked";
    EXPECT_TRUE(issuer.verify(issuer.issue("guest")).has_value()) << "new tokens after revocation";
}

TEST(TokenTest, Base64UrlRoundTrip) {
    // Lengths 0 to 4 cover each remainder modulo 3. The last string contains a zero byte, hence
    // its explicit length.
    for (const std::string& s : std::vector<std::string>{"", "f", "fo", "foo", "foob", std::string("\xff\xfe\x00\x01", 4)})
        EXPECT_EQ(base64UrlDecode(base64UrlEncode(s)), s);
    // The bits split into 62, 63 and 60, giving "-", "_" and "8" without padding.
    EXPECT_EQ(base64UrlEncode("\xfb\xff"), "-_8");
}

TEST(TokenTest, ConstantTimeEqualsComparesContentAndLength) {
    EXPECT_TRUE(constantTimeEquals("secret", "secret"));
    EXPECT_FALSE(constantTimeEquals("secret", "secreT"));
    EXPECT_FALSE(constantTimeEquals("secret", "secret1"));
    EXPECT_FALSE(constantTimeEquals("", "x"));
}

}  // namespace
}  // namespace qvsim
