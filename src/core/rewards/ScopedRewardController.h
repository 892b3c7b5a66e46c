#pragma once

#include <memory>

#include "core/rewards/IRewardController.h"
#include "engine/di/Container.h"

namespace bw {

// A deliverer together with the scope that made it and holds its description: both live as long as the
// caller keeps this.
class ScopedRewardController final : public IRewardController {
public:
    ScopedRewardController(std::unique_ptr<engine::Container> scope, IRewardController& controller)
        : scope(std::move(scope)), controller(controller) {}

    const IRewardInfo& Info() const override { return controller.Info(); }
    bool CanBeDelivered() const override { return controller.CanBeDelivered(); }
    void Deliver() override { controller.Deliver(); }
    void Deliver(const std::string& source, TradeController::MethodObtaining methodObtaining) override {
        controller.Deliver(source, methodObtaining);
    }

private:
    std::unique_ptr<engine::Container> scope;
    IRewardController& controller;
};

}  // namespace bw
