/*
 * Compares a remote value with `hiddenValue` once, at start, so a later change of the key has no
 * effect here.
 */
#include "ui/widgets/HiddenModalRemote.h"

#include "core/remote/KeyInfo.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "framework/extensions/To.h"

namespace bw {

void HiddenModalRemote::Fields(engine::FieldVisitor& v) {
    v("key", key);
    v("hiddenValue", hiddenValue);
    v("keysInfo", keysInfo);
}

void HiddenModalRemote::Start() {
    KeyInfo* found = nullptr;
    if (!keysInfo || !keysInfo->TryGet(key, found) || !found) return;
    // With a hiddenValue of 0, a text such as "abc" also hides the object.
    if (To::Int(found->Value()).value_or(0) == hiddenValue) Object().SetActive(false);
}

}  // namespace bw
