#pragma once

#include <string>
#include <vector>

#include "engine/objects/Handle.h"
#include "engine/objects/SceneObject.h"

namespace bw {

namespace engine {
class Component;
class FieldVisitor;
}  // namespace engine

// One call of a scene event: the method of that name on the first component of the target whose
// registered class has it and takes nothing, a text or a flag ("true" or "false"), with `argument`; or,
// for "SetActive", the target's own activation.
struct SceneCall {
    engine::Handle<engine::SceneObject> target;
    std::string method;
    std::string argument;

    void Fields(engine::FieldVisitor& v);
};

// A list of calls by name on scene objects that the scene authors, raised by the component that owns it,
// as the clips' events call their receivers. A call whose target is gone or that finds no method logs one
// line naming the owner; an exception of a call is logged and the next call goes on.
class SceneEvent {
public:
    std::vector<SceneCall> calls;

    void Invoke(const engine::Component& owner) const;
    void Fields(engine::FieldVisitor& v);
};

}  // namespace bw
