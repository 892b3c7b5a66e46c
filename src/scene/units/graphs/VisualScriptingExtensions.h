#pragma once

#include "engine/graph/GraphList.h"

namespace bw {

namespace VisualScriptingExtensions {
// Whether the list holds the scene object of `matchItem` (a scene object, or a component of one): entries
// are compared by their scene objects, so a list of bodies holds a unit given by its object, its body or
// any other of its components. For anything else, or a match that has been destroyed, the list's own test
// by equality answers.
bool ListContainsItem(const engine::GraphList& list, const engine::GraphValue& matchItem);
}  // namespace VisualScriptingExtensions

}  // namespace bw
