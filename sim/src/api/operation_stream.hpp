// The streamed answer of an in-service or out-of-service operation: it applies the planned
// steps to the model one line at a time, then sends the end marker and the trailer lines.
#pragma once

#include "http/message.hpp"
#include "model/operations.hpp"

#include <cstdint>

namespace qvsim {

class Simulator;

inline constexpr const char* kEndMarker = "##END#QV#STREAM##";

class OperationStream : public LineSource {
public:
    // The plan's keys must already be claimed (callers hold the simulator's mutex); they are
    // released when the stream ends. A reset of the simulator ends the stream at its next line.
    OperationStream(Simulator& sim, Plan plan);
    ~OperationStream() override;

    std::optional<std::string> next() override;

private:
    enum class Phase { Begin, Steps, End, Marker, Status, Message, Trailers, Done };

    Simulator& sim_;
    Plan plan_;
    Phase phase_ = Phase::Begin;
    std::size_t step_ = 0;
    std::size_t trailer_ = 0;
    bool failed_ = false;
    std::string failure_;
    bool released_ = false;
    std::uint64_t generation_;
    void release();
};

}  // namespace qvsim
