/*
 * Writes named float values into the property blocks of a list of renderers. Awake puts in the
 * configured starting values, and SetProperty later passes a value to each entry, which takes it
 * only if the key is among its configured ones.
 */
#include "scene/DayCycleRendererController.h"

#include <algorithm>

#include "engine/reflect/FieldVisitor.h"

namespace bw {

void RendererProperty::Fields(engine::FieldVisitor& v) {
    v("key", key);
    v("value", value);
}

void RendererData::Fields(engine::FieldVisitor& v) {
    v("renderer", renderer);
    v("properties", properties);
}

void RendererData::Apply() {
    engine::Renderer* target = renderer.Get();
    // The flag is set only once the renderer resolves, so a later call can still apply the values.
    if (applied || !target) return;
    applied = true;
    // Starts from the renderer's present block, so its other properties survive.
    engine::PropertyBlock block = target->GetPropertyBlock();
    for (const RendererProperty& property : properties) block.SetFloat(property.key, property.value);
    target->SetPropertyBlock(std::move(block));
}

void RendererData::SetProperty(const std::string& key, float value) {
    engine::Renderer* target = renderer.Get();
    const bool accepted =
        std::any_of(properties.begin(), properties.end(),
                    [&key](const RendererProperty& property) { return property.key == key; });
    if (!accepted || !target) return;
    // The starting values must go in first; applied later, they would overwrite the new value.
    Apply();
    engine::PropertyBlock block = target->GetPropertyBlock();
    block.SetFloat(key, value);
    target->SetPropertyBlock(std::move(block));
}

void DayCycleRendererController::Fields(engine::FieldVisitor& v) {
    v("rendererDatas", rendererDatas);
}

void DayCycleRendererController::Awake() {
    for (RendererData& data : rendererDatas) data.Apply();
}

void DayCycleRendererController::SetProperty(const std::string& key, float value) {
    for (RendererData& data : rendererDatas) data.SetProperty(key, value);
}

}  // namespace bw
