/*
 * Maps param names to UI elements, with a default for unknown names, and can lift a target above a
 * given canvas. ShowTarget records what it changed under the name, and HideTarget uses that record
 * to undo it.
 */
#include "ui/params/ParamsUITargetProvider.h"

#include <vector>

#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UiElement.h"

namespace bw {

void ParamsUITargetProvider::RegisterTargetAsDefault(engine::UiElement& target) {
    // The first default stays, even after its element is gone.
    if (!defaultTarget.Get() && !defaultTarget.IsGone())
        defaultTarget = engine::Handle<engine::UiElement>(target);
}

bool ParamsUITargetProvider::RegisterTarget(const std::string& param, engine::UiElement& target) {
    if (auto found = paramsPositions.find(param); found != paramsPositions.end()) {
        // A live holder keeps its name. A gone one is erased first, because emplace would not
        // replace an existing key.
        if (!found->second.IsGone()) {
            engine::Log::Error(
                "The reward target " + param + " is already registered by " + found->second->Object().Name(),
                target.Object().Name());
            return false;
        }
        paramsPositions.erase(found);
    }
    paramsPositions.emplace(param, engine::Handle<engine::UiElement>(target));
    return true;
}

engine::Handle<engine::UiElement> ParamsUITargetProvider::GetTarget(const std::string& param) const {
    if (auto found = paramsPositions.find(param); found != paramsPositions.end()) return found->second;
    return defaultTarget;
}

void ParamsUITargetProvider::ShowTarget(const engine::Canvas* parent, const std::string& param) {
    engine::UiElement* target = GetTarget(param).Get();
    if (!target || !parent) return;
    engine::UiNode& node = target->Node();
    engine::Canvas* canvas = node.GetComponent<engine::Canvas>();
    if (!canvas) canvas = &node.AddComponent<engine::Canvas>();
    engine::GraphicRaycaster* raycaster = node.GetComponent<engine::GraphicRaycaster>();
    if (!raycaster) raycaster = &node.AddComponent<engine::GraphicRaycaster>();
    canvas->overrideSorting = true;
    // One above the parent: a parent at 10 puts the target at 11.
    canvas->sortingOrder = parent->sortingOrder + 1;
    // While lifted, the target's own raycaster is off.
    raycaster->SetEnabled(false);
    // Showing a name twice keeps the first record.
    overrideCanvases.try_emplace(param, Lift{node.Life(), canvas, raycaster});
}

void ParamsUITargetProvider::HideTarget(const std::string& param) {
    auto found = overrideCanvases.find(param);
    if (found == overrideCanvases.end()) return;
    // Copied, because erasing destroys the record.
    const Lift lift = found->second;
    overrideCanvases.erase(found);
    // The canvas and raycaster are raw pointers into the node, so they may be touched only while
    // it lives.
    if (!lift.node.IsAlive()) return;
    lift.canvas->overrideSorting = false;
    lift.raycaster->SetEnabled(true);
}

void ParamsUITargetProvider::HideAllTargets() {
    // HideTarget erases from the map, so the names are collected before the calls.
    std::vector<std::string> names;
    for (const auto& [name, lift] : overrideCanvases) names.push_back(name);
    for (const std::string& name : names) HideTarget(name);
}

}  // namespace bw
