#pragma once

#include <limits>

#include "engine/assets/AssetRef.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "ui/clinic/units/UsageStartWatch.h"

namespace bw {

namespace engine {
class FrameLoop;
}

class GameMessage;
class RecoveryMessage;
class UsableModule;
class UsageRequireUnit;
template <class T>
class IMessageSender;

// On a usable module: when a patient starts a use while none of the staff the treatment needs is using the
// module, a toast with the module's icon tells the player, at most once per `mergeMessagesDuration`
// seconds of real time (game speed does not shorten it).
class UsageRequireUnitMessage final : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<UsageRequireUnit> requiredUsage;
    engine::AssetRef<RecoveryMessage> message;
    float mergeMessagesDuration = 30;

    void Check(bool active);

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    IMessageSender<GameMessage>* gameMessenger = nullptr;
    engine::FrameLoop* loop = nullptr;
    UsableModule* usable = nullptr;
    // The first message is never held back.
    float lastMessageTime = std::numeric_limits<float>::lowest();
    UsageStartWatch uses;
};

}  // namespace bw
