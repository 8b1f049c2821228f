// The model changes of the kit engine's operation steps: a created resource, an extended
// resource, a kit action's effect on one instance, and a step that fails the operation.
#pragma once

#include "model/operations.hpp"

namespace qvsim::kits {

bool isKitStep(const Step& step);
StepOutcome applyKitStep(Cluster& c, const Step& step);

// Sets the member at a dotted path of `record` ("action_script_stats.restore"), making the
// records on the way; a null value removes the member.
void setPath(nlohmann::json& record, const std::string& path, const nlohmann::json& value);

}  // namespace qvsim::kits
