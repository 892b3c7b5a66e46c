#pragma once

#include <limits>

#include "engine/assets/AssetRef.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "ui/clinic/units/UsageStartWatch.h"

namespace bw {

namespace engine {
class FrameLoop;
}

class GameMessage;
class ModuleId;
class ModuleView;
class ParamId;
class RecoveryMessage;
class UsableModule;
class UsageRequireUnit;
template <class T>
class IMessageSender;

// On a module with a part still to be bought that the treatment needs: while the part's room is built and
// the part is not, and `checkParamModule`'s room has no `recoveryParamId` above 0, a use started with the
// needed staff there sends a toast with the part's icon, at most once per `mergeMessagesDuration` seconds of
// real time. It stops once the part is bought.
class UsageRequireSubModuleMessage final : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<UsageRequireUnit> requiredUsage;
    engine::AssetRef<RecoveryMessage> message;
    float mergeMessagesDuration = 30;
    const ModuleId* subModuleId = nullptr;
    engine::Handle<ModuleView> checkParamModule;
    const ParamId* recoveryParamId = nullptr;

    void Check(bool active);

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    ModuleView* FindSubmodule() const;

    IMessageSender<GameMessage>* gameMessenger = nullptr;
    engine::FrameLoop* loop = nullptr;
    ModuleView* moduleView = nullptr;
    engine::Handle<ModuleView> submoduleView;
    float lastMessageTime = std::numeric_limits<float>::lowest();
    UsageStartWatch uses;
    engine::Subscription owned;
};

}  // namespace bw
