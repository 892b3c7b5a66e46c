/*
 * Names the stored fields of an animator's state machine for a field visitor, then turns the names
 * in that data into indices and hashes. Link does the second part: it hashes the parameters, then
 * walks each layer and resolves its default state, its transitions and the speed parameters of its
 * states. The results are derived values that the Fields methods do not visit, so code that
 * renames, adds or reorders states or parameters has to call Link again. State indices count
 * within one layer, so a transition can only lead to a state of its own layer.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/reflect/NamedEnumField.h"

namespace bw::engine {
namespace {

// Returns the index of the first state with this name, so of two states sharing a name the later
// one cannot be reached by it. An empty layer gives -1.
int FindState(const AnimatorLayer& layer, const std::string& name) {
    for (size_t i = 0; i < layer.states.size(); ++i) {
        if (layer.states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

void AnimatorParameterInfo::Fields(FieldVisitor& v) {
    v("Name", name);
    VisitNamedEnum(v, "Kind", kind,
                   {{"Bool", AnimatorParameterKind::Bool},
                    {"Int", AnimatorParameterKind::Int},
                    {"Float", AnimatorParameterKind::Float},
                    {"Trigger", AnimatorParameterKind::Trigger}});
    v("Default", defaultValue);
}

void AnimatorCondition::Fields(FieldVisitor& v) {
    v("Parameter", parameter);
    VisitNamedEnum(v, "Mode", mode,
                   {{"If", Mode::If},
                    {"IfNot", Mode::IfNot},
                    {"Greater", Mode::Greater},
                    {"Less", Mode::Less},
                    {"Equals", Mode::Equals},
                    {"NotEqual", Mode::NotEqual}});
    v("Threshold", threshold);
}

void AnimatorTransition::Fields(FieldVisitor& v) {
    v("To", to);
    v("Conditions", conditions);
    v("HasExitTime", hasExitTime);
    v("ExitTime", exitTime);
    v("Duration", duration);
}

void AnimatorState::Fields(FieldVisitor& v) {
    v("Name", name);
    v("Clip", clip);
    v("Speed", speed);
    v("SpeedParameter", speedParameter);
    v("Transitions", transitions);
    v("Behaviours", behaviours);
}

void AnimatorLayer::Fields(FieldVisitor& v) {
    v("Name", name);
    v("Weight", weight);
    v("DefaultState", defaultState);
    v("States", states);
    v("AnyState", anyState);
}

void AnimatorController::Fields(FieldVisitor& v) {
    v("Parameters", parameters);
    v("Layers", layers);
}

// Compares the hashes that Link fills in, so it finds parameters by name only after that. The
// pointer leads into the parameter vector and lasts until that vector changes.
const AnimatorParameterInfo* AnimatorController::FindParameter(int hash) const {
    for (const AnimatorParameterInfo& parameter : parameters) {
        if (parameter.hash == hash) return &parameter;
    }
    return nullptr;
}

void AnimatorController::Link() {
    const std::string asset = AssetPath().empty() ? std::string("a controller made by code") : AssetPath();
    // Has to come before the layers: the checks below go through FindParameter, which would
    // otherwise compare against unset hashes.
    for (AnimatorParameterInfo& parameter : parameters)
        parameter.hash = Animator::StringToHash(parameter.name);
    auto linkTransitions = [&](AnimatorLayer& layer, std::vector<AnimatorTransition>& transitions,
                               const std::string& from) {
        // The predicate both links and filters: it stores the target index and condition hashes,
        // and returns true to drop the transition.
        std::erase_if(transitions, [&](AnimatorTransition& transition) {
            transition.toIndex = FindState(layer, transition.to);
            if (transition.toIndex < 0) {
                Log::Error("Transition from '" + from + "' leads to no state '" + transition.to + "'", asset);
                return true;
            }
            // With neither, nothing would hold the transition back and its state would be left as
            // soon as it was entered.
            if (!transition.hasExitTime && transition.conditions.empty()) {
                Log::Error("Transition from '" + from + "' to '" + transition.to +
                               "' has neither conditions nor an exit time",
                           asset);
                return true;
            }
            for (AnimatorCondition& condition : transition.conditions) {
                condition.hash = Animator::StringToHash(condition.parameter);
                // One unknown parameter drops the whole transition, since leaving out just that
                // condition would let it be taken more easily than its data says.
                if (!FindParameter(condition.hash)) {
                    Log::Error("Transition from '" + from + "' to '" + transition.to +
                                   "' reads no parameter '" + condition.parameter + "'",
                               asset);
                    return true;
                }
            }
            return false;
        });
    };
    for (AnimatorLayer& layer : layers) {
        // Set before the lookup so that an empty or unknown name ends at the first state, also
        // when an earlier Link had found another one.
        layer.defaultIndex = 0;
        if (!layer.defaultState.empty()) {
            const int found = FindState(layer, layer.defaultState);
            if (found < 0) {
                Log::Error("Layer '" + layer.name + "' has no default state '" + layer.defaultState + "'",
                           asset);
            } else {
                layer.defaultIndex = found;
            }
        }
        linkTransitions(layer, layer.anyState, "any state");
        for (AnimatorState& state : layer.states) {
            linkTransitions(layer, state.transitions, state.name);
            // A speed hash of 0 marks a state without a speed parameter.
            state.speedHash = state.speedParameter.empty() ? 0 : Animator::StringToHash(state.speedParameter);
            if (state.speedHash != 0 && !FindParameter(state.speedHash)) {
                Log::Error("State '" + state.name + "' takes its speed from no parameter '" +
                               state.speedParameter + "'",
                           asset);
                // Unlike a bad transition, the state is kept; it just loses the multiplier, as if
                // no parameter had been named.
                state.speedHash = 0;
            }
        }
    }
}

}  // namespace bw::engine
