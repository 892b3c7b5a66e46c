/*
 * Turns reward descriptions into deliverers and consumes reward messages with them. Resolve builds
 * a child scope around a description and picks the deliverer paired with its kind; Consume
 * resolves the message's description and delivers at once. Listening is switched by SetEnabled and
 * ends at the latest in the destructor.
 */
#include "core/rewards/RewardsController.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "core/rewards/RewardInfoKinds.h"
#include "core/rewards/ScopedRewardController.h"
#include "engine/di/Container.h"
#include "foundation/ClassName.h"
#include "framework/managers/CoupleFactory.h"

namespace bw {

namespace {

bool IsBlank(const std::optional<std::string>& text) {
    // An empty text counts as blank too. The unsigned char matters, as isspace is undefined for
    // negative char values.
    return !text ||
           std::all_of(text->begin(), text->end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

RewardsController::RewardsController(engine::Container& container)
    : container(container), rewardsConsumer(container.Resolve<IMessageConsumer<RewardMessage>>()) {}

RewardsController::~RewardsController() {
    SetEnabled(false);
}

void RewardsController::SetEnabled(bool enabled) {
    // A repeated call changes nothing, so the consumer is not registered twice and the destructor
    // may disable again.
    if (enabled == isEnabled) return;
    isEnabled = enabled;
    auto handler = MessageConsume<RewardMessage>::Of<&RewardsController::Consume>(*this);
    if (enabled) {
        rewardsConsumer.Listen(std::move(handler));
    } else {
        rewardsConsumer.Forget(handler);
    }
}

// Returns null for a null description, a scope that fails to build, or a kind without a deliverer;
// callers must test the result.
std::unique_ptr<IRewardController> RewardsController::Resolve(std::shared_ptr<IRewardInfo> info) {
    if (!info) return nullptr;
    std::unique_ptr<engine::Container> scope;
    try {
        scope = container.CreateChild(
            "reward " + ShortClassName(typeid(*info)),
            [&info](engine::ContainerBuilder& builder) { RewardInfoKinds::RegisterInstance(builder, info); });
    } catch (...) {
        engine::Log::Exception(std::current_exception());
        return nullptr;
    }
    IRewardController* controller = CoupleFactory<IRewardInfo, IRewardController>::GetResolver(*scope);
    if (!controller) return nullptr;
    // The deliverer refers to the description held by its scope, so the scope travels with it and
    // lives as long as the wrapper.
    return std::make_unique<ScopedRewardController>(std::move(scope), *controller);
}

bool RewardsController::Consume(const RewardMessage& message) {
    auto deliverer = Resolve(message.Info);
    // Throws before anything is delivered, so an undeliverable message does not count as consumed.
    if (!deliverer) throw std::runtime_error("No deliverer for " + message.ToString());
    if (IsBlank(message.Source)) {
        deliverer->Deliver();
    } else {
        deliverer->Deliver(*message.Source, message.MethodObtaining);
    }
    return true;
}

}  // namespace bw
