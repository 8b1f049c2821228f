// The endpoint of one simulated node: its REST API with the node's faults applied.
#pragma once

#include "api/common.hpp"
#include "net/endpoint.hpp"
#include "simulator.hpp"

namespace qvsim {

class NodeEndpoint : public Endpoint {
public:
    NodeEndpoint(Simulator& sim, std::size_t node) : sim_(sim), node_(node) {}

    Response handle(Request& request) override { return sim_.dispatch(node_, request); }
    bool dropConnections() override { return sim_.health(node_).down; }
    int delayMs() override { return sim_.faults(node_).delayMs; }
    int takeBreakStream() override { return sim_.takeBreakStream(node_); }
    std::chrono::milliseconds streamStep() override { return sim_.options().step; }
    void record(const Request& request, int status) override {
        // Sign-in bodies carry a password: never kept; other passwords (kit fields) are masked.
        bool secret = request.path == "/api/auth";
        sim_.recordRequest({sim_.nodeNames()[node_], request.method, loggedTarget(request), secret ? "" : withoutSecrets(request.body),
                            status, 0});
    }
    std::string name() const override { return sim_.nodeNames()[node_]; }

private:
    Simulator& sim_;
    std::size_t node_;
};

}  // namespace qvsim
