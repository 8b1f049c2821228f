// What a listening socket serves: the node API of one node, or the control interface.
#pragma once

#include "http/message.hpp"

#include <chrono>
#include <string>

namespace qvsim {

class Endpoint {
public:
    virtual ~Endpoint() = default;
    virtual Response handle(Request& request) = 0;
    virtual bool dropConnections() { return false; }  // the node is down
    virtual int delayMs() { return 0; }
    virtual int takeBreakStream() { return -1; }  // lines after which the next stream is cut
    virtual std::chrono::milliseconds streamStep() { return std::chrono::milliseconds(0); }
    virtual void record(const Request&, int /*status*/) {}
    virtual std::string name() const = 0;
};

}  // namespace qvsim
