#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/units/UnitSkinId.h"
#include "engine/objects/Handle.h"
#include "engine/reflect/IReflected.h"

namespace bw {

namespace engine {
class Renderer;
class SceneObject;
}  // namespace engine

// One change of a body's look that can be put back: it remembers what it replaced when applied.
class ISkinDetail : public engine::IReflected {
public:
    virtual void Apply() = 0;
    virtual void Discard() = 0;
};

// Switches a scene object of the body on (or off), and back to what it was.
class SkinSceneObject final : public ISkinDetail {
public:
    engine::Handle<engine::SceneObject> target;
    bool activate = true;
    bool wasActive = false;

    void Apply() override;
    void Discard() override;
    void Fields(engine::FieldVisitor& v) override;
};

// Swaps the picture of one renderer of the body (a sprite by name, or a mesh by path), and back when it
// had one before.
class SkinSkinnedMesh final : public ISkinDetail {
public:
    engine::Handle<engine::Renderer> target;
    std::string mesh;
    std::string oldMesh;

    void Apply() override;
    void Discard() override;
    void Fields(engine::FieldVisitor& v) override;
};

// A look that a unit template carries for itself, switched on and off by the unit's graph. Applying it
// twice without a discard remembers the changed look as the one to put back.
class SkinPreset {
public:
    const UnitSkinId* id = nullptr;
    std::vector<std::unique_ptr<ISkinDetail>> details;

    const UnitSkinId* Id() const { return id; }
    // Every detail in order; empty entries are skipped.
    void Apply();
    // Every detail in the same order as applying.
    void Discard();

    void Fields(engine::FieldVisitor& v);
};

// The picture a renderer shows, as a name: a sprite renderer's sprite, a mesh renderer's mesh path;
// empty when it shows none.
namespace RendererLook {
std::string Get(const engine::Renderer& renderer);
// A mesh path that does not load shows nothing, with one log line.
void Set(engine::Renderer& renderer, const std::string& look);
}  // namespace RendererLook

}  // namespace bw
