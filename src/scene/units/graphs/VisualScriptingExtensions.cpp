/*
 * Tests list membership by the identity of scene objects, and leaves any value that names no
 * living object to the list's own equality.
 */
#include "scene/units/graphs/VisualScriptingExtensions.h"

namespace bw {

bool VisualScriptingExtensions::ListContainsItem(const engine::GraphList& list,
                                                 const engine::GraphValue& matchItem) {
    const engine::SceneObject* match =
        matchItem.Is<engine::ObjectRef>() ? matchItem.AsObject().Object() : nullptr;
    if (!match) return list.Contains(matchItem);
    for (const engine::GraphValue& entry : list.Items()) {
        // Only object references can lead to a scene object; other entries cannot match.
        if (!entry.Is<engine::ObjectRef>()) continue;
        const engine::SceneObject* object = entry.AsObject().Object();
        if (object && object == match) return true;
    }
    return false;
}

}  // namespace bw
