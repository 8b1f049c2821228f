// The control interface for tests: fault switches, reset, token revocation and the request log,
// plain HTTP with JSON on its own port.
#pragma once

#include "http/router.hpp"
#include "net/endpoint.hpp"
#include "simulator.hpp"

namespace qvsim {

class ControlEndpoint : public Endpoint {
public:
    explicit ControlEndpoint(Simulator& sim);
    Response handle(Request& request) override;
    std::string name() const override { return "control"; }

private:
    Simulator& sim_;
    Router router_;
};

}  // namespace qvsim
