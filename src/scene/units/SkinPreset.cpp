/*
 * Puts a skin on a character and takes it off again. A preset passes Apply and Discard on to its
 * details; each detail remembers what its target showed before and restores that. RendererLook
 * hides the kind of renderer by treating a look as a string, a sprite name or a mesh path.
 */
#include "scene/units/SkinPreset.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/VectorField.h"
#include "engine/world/Mesh.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/SpriteRenderer.h"

namespace bw {

void SkinSceneObject::Fields(engine::FieldVisitor& v) {
    v("target", target);
    v("activate", activate);
}

void SkinSceneObject::Apply() {
    engine::SceneObject* object = target.Get();
    if (!object) return;
    // Saved anew at every Apply, so a Discard belongs between two of them; otherwise the skin's
    // own state would be remembered as the old one.
    wasActive = object->ActiveSelf();
    object->SetActive(activate);
}

void SkinSceneObject::Discard() {
    if (engine::SceneObject* object = target.Get()) object->SetActive(wasActive);
}

void SkinSkinnedMesh::Fields(engine::FieldVisitor& v) {
    v("target", target);
    v("mesh", mesh);
}

void SkinSkinnedMesh::Apply() {
    engine::Renderer* renderer = target.Get();
    if (!renderer) return;
    oldMesh = RendererLook::Get(*renderer);
    RendererLook::Set(*renderer, mesh);
}

void SkinSkinnedMesh::Discard() {
    engine::Renderer* renderer = target.Get();
    // An empty old look means there was no named sprite or mesh to return to, and the renderer is
    // left as it is.
    if (renderer && !oldMesh.empty()) RendererLook::Set(*renderer, oldMesh);
}

void SkinPreset::Fields(engine::FieldVisitor& v) {
    v("id", id);
    v("details", details);
}

void SkinPreset::Apply() {
    for (const auto& detail : details) {
        // Empty entries in the list are skipped.
        if (detail) detail->Apply();
    }
}

void SkinPreset::Discard() {
    for (const auto& detail : details) {
        if (detail) detail->Discard();
    }
}

std::string RendererLook::Get(const engine::Renderer& renderer) {
    if (const auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(&renderer))
        return sprite->SpriteName();
    if (const auto* meshRenderer = dynamic_cast<const engine::MeshRenderer*>(&renderer)) {
        const engine::Mesh* shown = meshRenderer->SharedMesh();
        // A mesh renderer without a mesh reads as an empty look, the same as a renderer of another
        // kind.
        return shown ? shown->AssetPath() : std::string();
    }
    return {};
}

void RendererLook::Set(engine::Renderer& renderer, const std::string& look) {
    if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(&renderer)) {
        sprite->SetSprite(look);
        return;
    }
    auto* meshRenderer = dynamic_cast<engine::MeshRenderer*>(&renderer);
    if (!meshRenderer) return;
    auto* assets = renderer.GetWorld().Services().Find<engine::AssetDatabase>();
    // An empty look asks for no mesh and passes silently, while a path that fails to load is
    // warned about below. Both end with the renderer's mesh set to none.
    std::shared_ptr<engine::Mesh> loaded =
        assets && !look.empty() ? assets->Load<engine::Mesh>(look) : nullptr;
    if (!loaded && !look.empty())
        engine::Log::Warning("The mesh '" + look + "' of '" + renderer.Object().Name() + "' is not found",
                             renderer.Object().Name());
    meshRenderer->SetSharedMesh(std::move(loaded));
}

}  // namespace bw
