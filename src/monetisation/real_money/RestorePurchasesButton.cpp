/*
 * Switches off each listed control that still exists; a handle that yields no object is skipped.
 */
#include "monetisation/real_money/RestorePurchasesButton.h"

#include "engine/objects/SceneObject.h"

namespace bw {

void RestorePurchasesButton::Start() {
    for (const auto& control : platformSpecificUI) {
        if (engine::SceneObject* object = control.Get()) object->SetActive(false);
    }
}

}  // namespace bw
