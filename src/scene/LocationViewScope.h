#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/assets/AssetRef.h"
#include "engine/di/LifetimeScope.h"
#include "engine/objects/Handle.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace bw {

// The scope of one location scene, built under the location's scope while the scene loads: it registers
// the listed scene components under their classes and interfaces and the scene's placeholder clips by
// name, injects every object of its scene, and one frame after it is built makes its child scopes from
// their templates under its own object. Ends with the scene.
class LocationViewScope final : public engine::LifetimeScope {
public:
    struct AnimationMock {
        std::string name;
        engine::AssetRef<engine::AnimationClip> mock;

        void Fields(engine::FieldVisitor& v) {
            v("name", name);
            v("mock", mock);
        }
    };

    std::vector<engine::Handle<engine::Component>> injectables;
    // Paths of scope templates under content/.
    std::vector<std::string> subscopeTemplates;
    std::vector<AnimationMock> customAnimationMocks;

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Configure(engine::ContainerBuilder& builder) override;

private:
    engine::Task<> MakeSubscopesAsync(engine::CancellationToken token);

    engine::CancellationSource life;
};

}  // namespace bw
