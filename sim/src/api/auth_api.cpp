// POST /auth and GET /auth/role.
#include "api/common.hpp"
#include "api/routes.hpp"
#include "simulator.hpp"

namespace qvsim {

namespace {

// Checks the body, then the user, then the user's role on the node that was asked, and issues a
// token only after all three.
Response signIn(Simulator& sim, Request& req) {
    auto parsed = jsonObjectBody(req);
    if (auto* refused = std::get_if<Response>(&parsed)) return *refused;
    const auto& body = std::get<nlohmann::json>(parsed);
    // Both fields are checked before answering, so one response can report both problems.
    std::vector<std::pair<std::string, std::string>> problems;
    for (const char* key : {"username", "password"})
        if (!body.contains(key) || !body[key].is_string()) problems.emplace_back(key, std::string(key) + " is required.");
    if (!problems.empty()) return validationError("Invalid parameters.", problems);

    const auto& name = body["username"].get_ref<const std::string&>();
    const auto& password = body["password"].get_ref<const std::string&>();
    const User* user = sim.model().findUser(name);
    // Compare even for unknown users so that timing does not tell which names exist.
    bool passwordOk = constantTimeEquals(password, user ? user->password : std::string("\x01unknown"));
    const auto& nodeName = sim.nodeNames()[req.node];
    // An unknown name, a wrong password and a user whose role level on this node is 0 all get the
    // same answer, which does not reveal the cause.
    if (!user || !passwordOk || roleLevel(user->roleOn(nodeName)) == 0)
        return errorResponse(401, "Authentication failed.");
    auto answer = jsonResponse(200, {{"message", "Authentication succeeded."}});
    // The token comes from the issuer of the addressed node and travels in a header, not in the
    // body.
    answer.headers.emplace_back("Authorization", sim.issuer(req.node).issue(name));
    return answer;
}

}  // namespace

void registerAuthRoutes(Router& router, Simulator& sim) {
    // The handler holds a reference, so the simulator must outlive the router.
    router.add("POST", "/api/auth", Access::Public, [&sim](Request& r) { return signIn(sim, r); });
    router.add("GET", "/api/auth/role", Access::Guest, [](Request& r) {
        return jsonResponse(200, {{"role", r.role}, {"username", r.username}});
    });
}

}  // namespace qvsim
