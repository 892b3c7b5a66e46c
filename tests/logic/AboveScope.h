#pragma once

#include "core/IMessageConsumer.h"
#include "core/IMessageSender.h"
#include "core/RewardMessage.h"
#include "core/StrictMessenger.h"
#include "core/TimeInfo.h"
#include "data/ModulesInfo.h"
#include "data/ScheduleInfo.h"
#include "data/UnitsInfo.h"
#include "data/UnitsSlot.h"
#include "engine/di/LifetimeScope.h"
#include "engine/loop/FrameLoop.h"

namespace bw::test {

// What the controller scope and the scopes above it give a location: the reward messenger, the module
// table, the schedule, the time record, the units table and slot, and the frame loop.
class AboveScope : public engine::LifetimeScope {
public:
    ModulesInfo* modules = nullptr;
    ScheduleInfo* schedule = nullptr;
    TimeInfo* time = nullptr;
    UnitsInfo* units = nullptr;
    UnitsSlot unitsSlot;
    engine::FrameLoop* loop = nullptr;

protected:
    void Configure(engine::ContainerBuilder& builder) override {
        builder.Register<StrictMessenger<RewardMessage>>()
            .As<IMessageSender<RewardMessage>, IMessageConsumer<RewardMessage>>();
        builder.RegisterInstance(*modules);
        builder.RegisterInstance(*schedule);
        builder.RegisterInstance(*time);
        builder.RegisterInstance(*units);
        builder.RegisterInstance(unitsSlot);
        builder.RegisterInstance(*loop);
    }
};

}  // namespace bw::test
