#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/objects/Handle.h"

namespace bw {

namespace engine {
class Component;
class TemplateRef;
}  // namespace engine

// One overlay made from a template with the child scope it was injected from; the scope lives as long as
// this record, which its owner forgets once the overlay's object has gone.
struct ShownOverlay {
    engine::Handle<engine::SceneObject> object;
    std::unique_ptr<engine::Container> scope;

    bool IsGone() const { return !object.Get(); }
};

// A copy of `overlay` under `owner`, injected from a child scope of `container` with the registrations
// given; none (and no scope) without a template, a scope or a copy.
ShownOverlay CreateOverlay(engine::Component& owner, engine::Container* container,
                           const engine::TemplateRef& overlay, const std::string& name,
                           const std::function<void(engine::ContainerBuilder&)>& registrations);

}  // namespace bw
