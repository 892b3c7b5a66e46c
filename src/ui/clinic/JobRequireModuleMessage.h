#pragma once

#include <limits>

#include "engine/assets/AssetRef.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"

namespace bw {

namespace engine {
class FrameLoop;
}

class GameMessage;
class JobController;
class JobId;
class ModuleView;
class RecoveryMessage;
class ScheduleController;
template <class T>
class IMessageSender;

// On a module not built yet: when the daily job that needs it starts while its room is built, a toast
// tells the player, at most once per `mergeMessagesDuration` seconds of real time (game speed does not
// shorten it). It stops once the module is built.
class JobRequireModuleMessage final : public engine::Component, public engine::IInjectable {
public:
    const JobId* job = nullptr;
    engine::AssetRef<RecoveryMessage> message;
    float mergeMessagesDuration = 30;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Check(JobController& started);

    ScheduleController* schedule = nullptr;
    IMessageSender<GameMessage>* gameMessenger = nullptr;
    engine::FrameLoop* loop = nullptr;
    ModuleView* moduleView = nullptr;
    // The first message is never held back.
    float lastMessageTime = std::numeric_limits<float>::lowest();
    engine::Subscription jobStarted;
    engine::Subscription owned;
};

}  // namespace bw
