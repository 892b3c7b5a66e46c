#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "scene/modules/ParticleData.h"

namespace bw {

namespace engine {
class ParticleSystem;
}

// The purchase and upgrade particles of a module: a root made from its template on first use, whose
// particle systems named with "Purchase" or "Upgrade" are tuned once by the authored records and then
// played. The upgrade particles play when the module view pops a newly reached level.
class ModuleLevelParticleView final : public engine::Component, public engine::IInjectable {
public:
    static constexpr const char* PurchaseKey = "Purchase";
    static constexpr const char* UpgradeKey = "Upgrade";

    // The object the root is made under; this object when none.
    engine::Handle<engine::SceneObject> parent;
    glm::vec3 localPosition{0.0f};
    // Euler angles in degrees.
    glm::vec3 localRotation{0.0f};
    glm::vec3 scale{1.0f, 1.0f, 1.0f};
    // The path under content/ of the root's template.
    std::string rootTemplate;
    std::vector<ParticleData> elements;

    // Made on first use; none without a template.
    engine::SceneObject* Root();
    const std::vector<ParticleData>& Elements() const { return elements; }
    void BuyParticlePlay();
    void UpgradeParticlePlay();
    // Keeps the root's placement (for the authoring tools).
    void SaveRootParameters(glm::vec3 position, glm::vec3 rotation);
    const std::vector<engine::Handle<engine::ParticleSystem>>& BuyParticles() const { return buyParticles; }
    const std::vector<engine::Handle<engine::ParticleSystem>>& UpgradeParticles() const {
        return upgradeParticles;
    }

    void Inject(engine::Container& container) override { this->container = &container; }
    void Fields(engine::FieldVisitor& v) override;

private:
    void Play(std::vector<engine::Handle<engine::ParticleSystem>>& list, const char* key);

    engine::Container* container = nullptr;
    engine::Handle<engine::SceneObject> root;
    bool reported = false;
    std::vector<engine::Handle<engine::ParticleSystem>> buyParticles;
    std::vector<engine::Handle<engine::ParticleSystem>> upgradeParticles;
};

}  // namespace bw
