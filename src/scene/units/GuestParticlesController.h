#pragma once

#include <string>
#include <vector>

#include "data/params/ParamId.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

class IParam;
class NecessitiesController;
class RecoveryInfo;
class UnitNecessity;
class UnitView;

// The effect a patient shows while one of its needs is critical, and where it shows.
struct UnitNecessityParticle {
    const ParamId* necessity = nullptr;
    // The path under content/ of the effect's template.
    std::string particle;
    engine::Handle<engine::SceneObject> parent;

    void Fields(engine::FieldVisitor& v);
};

// One effect above a patient at a time, the latest winning: the effect of a need that turns critical (not
// once the patient is dead or healed), gone when the need is met again; the healing effect once its
// recovery is complete; the death effect once it is fatal.
class GuestParticlesController final : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<UnitView> unitView;
    std::vector<UnitNecessityParticle> necessitiesParticles;
    std::string deathParticle;
    std::string healingParticle;
    // Where the death and healing effects show; this object when none.
    engine::Handle<engine::SceneObject> parent;

    // The effect shown now; none without one.
    engine::SceneObject* Instance() const { return instance.Get(); }

    void Inject(engine::Container& container) override;
    void Fields(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnRecoveryChanged(double value);
    void OnFatal(bool isFatal);
    void OnCritical(const ParamId* param, bool isCritical);
    bool IsHealed() const;
    void Show(const std::string& path, engine::SceneObject* under);
    void Clear();

    NecessitiesController* necessities = nullptr;
    RecoveryInfo* recoveryInfo = nullptr;
    UnitNecessity* necessity = nullptr;
    IParam* recovery = nullptr;
    engine::Handle<engine::SceneObject> instance;
    engine::Subscription recoveryChanged;
    engine::Subscription critical;
    engine::Subscription fatal;
    // Each missing template is told once.
    std::vector<std::string> reported;
};

}  // namespace bw
