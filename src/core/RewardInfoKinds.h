#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "core/IRewardInfo.h"
#include "engine/di/ContainerBuilder.h"

namespace bw {

// Puts a description into a scope under its own kind too, which only its registered kind knows
// statically, so that its deliverer can ask the scope for it.
class RewardInfoKinds {
public:
    template <class TInfo>
    static void Register() {
        Kinds()[std::type_index(typeid(TInfo))] = [](engine::ContainerBuilder& builder,
                                                     std::shared_ptr<IRewardInfo> info) {
            builder.RegisterInstance(std::static_pointer_cast<TInfo>(std::move(info)))
                .template As<IRewardInfo, TInfo>();
        };
    }

    // As IRewardInfo and, when its kind is registered, as that kind.
    static void RegisterInstance(engine::ContainerBuilder& builder, std::shared_ptr<IRewardInfo> info) {
        const auto found = Kinds().find(std::type_index(typeid(*info)));
        if (found != Kinds().end()) {
            found->second(builder, std::move(info));
        } else {
            builder.RegisterInstance(std::move(info)).As<IRewardInfo>();
        }
    }

private:
    using Registrar = std::function<void(engine::ContainerBuilder&, std::shared_ptr<IRewardInfo>)>;
    static std::unordered_map<std::type_index, Registrar>& Kinds() {
        static std::unordered_map<std::type_index, Registrar> kinds;
        return kinds;
    }
};

}  // namespace bw
