/*
 * Builds an animator controller in memory, so that a test can set and read parameters without
 * loading an asset.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"

namespace bw::test {

// An animator whose controller has one still state and the given boolean and float parameters, for scene
// components that only set parameters.
inline engine::Animator& ParameterAnimator(engine::Animator& animator, const std::vector<std::string>& bools,
                                           const std::vector<std::string>& floats = {}) {
    // The animator is handed a shared pointer, so the controller can live on after this function
    // returns.
    auto controller = std::make_shared<engine::AnimatorController>();
    auto add = [&controller](const std::string& name, engine::AnimatorParameterKind kind) {
        engine::AnimatorParameterInfo parameter;
        parameter.name = name;
        parameter.kind = kind;
        controller->parameters.push_back(parameter);
    };
    for (const std::string& name : bools) add(name, engine::AnimatorParameterKind::Bool);
    for (const std::string& name : floats) add(name, engine::AnimatorParameterKind::Float);
    engine::AnimatorLayer layer;
    layer.name = "Base";
    // Has to match the name of the state added below, since the default state is given by name.
    layer.defaultState = "Still";
    engine::AnimatorState still;
    still.name = "Still";
    layer.states.push_back(still);
    controller->layers.push_back(layer);
    // Linking comes once the parameters, the layer and its state are all in, and before the
    // animator receives the controller.
    controller->Link();
    animator.SetRuntimeController(controller);
    return animator;
}

}  // namespace bw::test
