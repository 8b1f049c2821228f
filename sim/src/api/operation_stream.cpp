/*
 * Carries out a plan while its report is being read: each call to next produces one line and moves
 * a phase on, from the opening line through the steps to the closing status lines. The simulator's
 * mutex is held for one line at a time, so other requests can run in between; the claimed keys are
 * what keeps competing operations off the hierarchy meanwhile. A generation number taken at the
 * start tells whether the simulator has been reset since.
 */
#include "api/operation_stream.hpp"

#include "simulator.hpp"

namespace qvsim {

namespace {
// Quotes each tag and puts commas between them: a and b give "a", "b". An empty list gives an
// empty text.
std::string joinTags(const std::vector<std::string>& tags) {
    std::string out;
    for (const auto& t : tags) out += (out.empty() ? "\"" : ", \"") + t + "\"";
    return out;
}
}  // namespace

OperationStream::OperationStream(Simulator& sim, Plan plan)
    : sim_(sim), plan_(std::move(plan)), generation_(sim.generation()) {}

// Covers a stream dropped before its end, which would otherwise keep its keys claimed. The lock is
// taken here and not in release, because next calls release with the mutex already held.
OperationStream::~OperationStream() {
    std::lock_guard lock(sim_.mutex());
    release();
}

// Works once only. The destructor calls it again after a normal end, and by then another operation
// may have claimed the same keys.
void OperationStream::release() {
    if (released_) return;
    // After a reset the keys are no longer this operation's: they may be another's claim now.
    if (generation_ == sim_.generation()) sim_.release(plan_.keys);
    released_ = true;
}

std::optional<std::string> OperationStream::next() {
    std::lock_guard lock(sim_.mutex());
    if (generation_ != sim_.generation()) {
        released_ = true;
        return std::nullopt;  // the picture it worked on is gone
    }
    const auto& server = sim_.nodeNames()[plan_.node];
    switch (phase_) {
        case Phase::Begin:
            // A plan without steps must skip the Steps phase, which reads a step before it
            // compares the index with the size.
            phase_ = plan_.steps.empty() ? Phase::End : Phase::Steps;
            sim_.cluster().appendLog(plan_.node, "INFO:recover:" + plan_.verb + "::104000:BEGIN " + plan_.verb +
                                                     " of " + joinTags(plan_.tags));
            return "BEGIN " + plan_.verb + " of " + joinTags(plan_.tags) + " on server " + server + "\n";
        case Phase::Steps: {
            auto outcome = applyStep(sim_.cluster(), plan_.steps[step_++]);
            if (outcome.failed) {
                failed_ = true;
                failure_ = outcome.failure;
            }
            // The first failure ends the work: later steps are not applied, and those already
            // applied stay.
            if (failed_ || step_ == plan_.steps.size()) phase_ = Phase::End;
            return outcome.line + "\n";
        }
        case Phase::End:
            phase_ = Phase::Marker;
            // The keys are freed before the END line goes out, so a caller who has read that line
            // can start the next operation at once.
            release();
            sim_.cluster().appendLog(plan_.node, "INFO:recover:" + plan_.verb + "::104001:END " +
                                                     (failed_ ? "failed " : "successful ") + plan_.verb);
            return std::string("END ") + (failed_ ? "failed " : "successful ") + plan_.verb + " of " +
                   joinTags(plan_.tags) + " on server " + server + "\n";
        case Phase::Marker:
            phase_ = Phase::Status;
            return std::string(kEndMarker) + "\n";
        case Phase::Status:
            phase_ = Phase::Message;
            return std::string("Qvapi-Status-Code: ") + (failed_ ? "1" : "0") + "\n";
        case Phase::Message:
            // Trailers follow only a successful operation that has some; the Trailers phase relies
            // on the list not being empty.
            phase_ = failed_ || plan_.trailers.empty() ? Phase::Done : Phase::Trailers;
            return "Qvapi-Status-Message: " + (failed_ ? failure_ : std::string("Operation succeeded.")) + "\n";
        case Phase::Trailers:
            // Looks ahead before the index moves: with two trailers the first call compares 1 with
            // 2 and stays, the second compares 2 with 2 and finishes.
            if (trailer_ + 1 == plan_.trailers.size()) phase_ = Phase::Done;
            return plan_.trailers[trailer_++] + "\n";
        case Phase::Done:
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace qvsim
