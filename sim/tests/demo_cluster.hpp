// The demo cluster for the kit tests: the simulator on sim/scenarios/demo.json with no delays,
// and calls to a node's REST API as the administrator or another demo user (password = name).
#pragma once

#include "api/common.hpp"
#include "model/scenario.hpp"
#include "simulator.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>

namespace qvsim::test {

class DemoClusterTest : public ::testing::Test {
protected:
    Simulator sim{readScenarioFile(QV_SCENARIO_DIR "/demo.json"), {std::chrono::milliseconds(0), std::chrono::seconds(60)}};
    std::map<std::pair<std::size_t, std::string>, std::string> tokens;

    Response call(std::size_t node, const std::string& method, const std::string& target,
                  const nlohmann::json& body = nullptr, const std::string& user = "admin") {
        Request r;
        r.method = method;
        parseTarget(target, r.path, r.query);
        r.headers["authorization"] = token(node, user);
        if (!body.is_null()) r.body = body.dump();
        return sim.dispatch(node, r);
    }

    /** The user's token on the node, signed in once. */
    std::string token(std::size_t node, const std::string& user = "admin") {
        auto& t = tokens[{node, user}];
        if (t.empty()) {
            Request r;
            r.method = "POST";
            r.path = "/api/auth";
            r.body = nlohmann::json{{"username", user}, {"password", user}}.dump();
            for (const auto& [name, value] : sim.dispatch(node, r).headers)
                if (name == "Authorization") t = value;
        }
        return t;
    }

    /** A streamed answer's whole text (or why it was not streamed). */
    static std::string drain(const Response& r) {
        std::string text;
        if (!r.stream) return "(not streamed: " + std::to_string(r.status) + " " + r.body + ")";
        while (auto line = r.stream->next()) text += *line;
        return text;
    }
};

}  // namespace qvsim::test
