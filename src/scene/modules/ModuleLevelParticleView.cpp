/*
 * Builds a particle root from a template when it is first needed and plays the systems below it
 * whose names contain a key. Both play methods go through Play, which asks Root for the object and
 * fills the matching list on first use. Later plays reuse the list, so the records are applied
 * once and not on each play.
 */
#include "scene/modules/ModuleLevelParticleView.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/VectorField.h"

namespace bw {

void ModuleLevelParticleView::Fields(engine::FieldVisitor& v) {
    v("parent", parent);
    v("localPosition", localPosition);
    v("localRotation", localRotation);
    v("scale", scale);
    v("rootTemplate", rootTemplate);
    v("elements", elements);
}

engine::SceneObject* ModuleLevelParticleView::Root() {
    if (engine::SceneObject* existing = root.Get()) return existing;
    if (rootTemplate.empty()) return nullptr;
    auto* assets = GetWorld().Services().Find<engine::AssetDatabase>();
    const auto source = assets ? assets->LoadTemplate(rootTemplate) : nullptr;
    engine::SceneObject* under = parent.Get() ? parent.Get() : &Object();
    engine::SceneObject* made = source ? source->Instantiate(GetWorld(), under) : nullptr;
    if (!made) {
        // A failed load is tried again at every call, but logged only the first time.
        if (!reported)
            engine::Log::Error("Template '" + rootTemplate + "' of '" + Object().Name() + "' is not found",
                               Object().Name());
        reported = true;
        return nullptr;
    }
    engine::Transform& transform = made->GetTransform();
    transform.SetLocalPosition(localPosition);
    // glm builds the quaternion from angles in radians, while the field holds degrees.
    transform.SetLocalRotation(glm::quat(glm::radians(localRotation)));
    transform.SetLocalScale(scale);
    // Objects made from a template at run time get their dependencies here, before the root is
    // handed out.
    if (container) container->InjectObject(*made);
    root = made;
    return made;
}

void ModuleLevelParticleView::BuyParticlePlay() {
    Play(buyParticles, PurchaseKey);
}

void ModuleLevelParticleView::UpgradeParticlePlay() {
    Play(upgradeParticles, UpgradeKey);
}

void ModuleLevelParticleView::SaveRootParameters(glm::vec3 position, glm::vec3 rotation) {
    // Only the stored values change; a root already made keeps its place.
    localPosition = position;
    localRotation = rotation;
}

void ModuleLevelParticleView::Play(std::vector<engine::Handle<engine::ParticleSystem>>& list,
                                   const char* key) {
    engine::SceneObject* made = Root();
    if (!made) return;
    // An empty list means not searched yet or nothing found, so a root without a match is searched
    // again on each play.
    if (list.empty()) {
        for (engine::ParticleSystem* system : made->GetComponentsInChildren<engine::ParticleSystem>()) {
            // The key may stand anywhere in the name, with case mattering: "BigPurchaseGlow"
            // matches "Purchase", "purchase" does not.
            if (system->Object().Name().find(key) == std::string::npos) continue;
            ParticleData::Apply(*system, elements);
            list.emplace_back(system);
        }
    }
    for (const auto& system : list) {
        if (engine::ParticleSystem* alive = system.Get()) alive->Play();
    }
}

}  // namespace bw
