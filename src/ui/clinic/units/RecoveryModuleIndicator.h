#pragma once

#include <vector>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/render/Color.h"

namespace bw {

namespace engine {
class UiImage;
}

class LocationController;
class ModuleController;
class ModuleId;
class ModuleInfo;
class UiLocalizeText;

// One kind of room in which a patient's group recovers, in the recovery block: its icon and name, in the
// owned colour once the clinic owns a room of the kind and in `unownedForegroundColor` until then.
class RecoveryModuleIndicator final : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<engine::UiImage> icon;
    engine::Handle<UiLocalizeText> nameLabel;
    engine::Color unownedForegroundColor{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Color ownedNameColor = engine::Color::White();

    void Init(LocationController& location, const ModuleId* moduleId);
    void UpdateModuleOwned(bool owned);
    const ModuleInfo* Info() const { return moduleInfo; }

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void OnDestroy() override;

private:
    std::vector<ModuleController*> modules;
    const ModuleInfo* moduleInfo = nullptr;
    std::vector<engine::Subscription> owned;
};

}  // namespace bw
