#pragma once

#include <functional>
#include <typeindex>
#include <unordered_map>

#include "engine/di/ContainerBuilder.h"
#include "framework/managers/CoupleFactory.h"
#include "logic/economy/IBonusController.h"

namespace bw {

// Puts a bonus into a scope as Bonus and under its own kind, which only its registered kind knows
// statically, so that the kind's controller can ask the scope for it.
class BonusKindScopes {
public:
    template <class TInfo>
    static void Register() {
        Kinds()[std::type_index(typeid(TInfo))] = [](engine::ContainerBuilder& builder, Bonus& bonus) {
            builder.RegisterInstance(static_cast<TInfo&>(bonus)).template As<Bonus, TInfo>();
        };
    }
    // As Bonus alone when its kind has no controller.
    static void RegisterInstance(engine::ContainerBuilder& builder, Bonus& bonus) {
        const auto found = Kinds().find(std::type_index(typeid(bonus)));
        if (found != Kinds().end()) {
            found->second(builder, bonus);
        } else {
            builder.RegisterInstance(bonus).As<Bonus>();
        }
    }

private:
    using Registrar = std::function<void(engine::ContainerBuilder&, Bonus&)>;
    static std::unordered_map<std::type_index, Registrar>& Kinds() {
        static std::unordered_map<std::type_index, Registrar> kinds;
        return kinds;
    }
};

// The base of the controller of one bonus kind (TInfo); TController is the deriving kind itself. Made by
// the bonus's own child scope of the location, which holds the bonus and its start info.
template <class TInfo, class TController>
class BonusController : public IBonusController {
public:
    explicit BonusController(const TInfo& info) : info(info) {}

    const Bonus& Info() const override { return info; }

    // Pairs TInfo with TController among the bonus controllers; run once at start-up by Register().
    static void RegisterInCoupleFactory() {
        CoupleFactory<Bonus, IBonusController>::template Register<TInfo, TController>();
        BonusKindScopes::Register<TInfo>();
    }

protected:
    const TInfo& BonusInfo() const { return info; }

private:
    const TInfo& info;
};

}  // namespace bw
