#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/ServiceLifetime.h"
#include "engine/log/Log.h"
#include "foundation/ClassName.h"

namespace bw {

// Pairs each kind of configuration record (a TAbstractSource class) with the class that serves it (a
// TAbstractDestination class), so that the container builds the partner with the record and any service
// injected, without a switch over record classes. Records match by their exact run-time class.
//
// A user puts the record into a child scope and asks the factory there:
//     auto scope = container.CreateChild("reward", [&](engine::ContainerBuilder& b) {
//         b.RegisterInstance(record).As<IRewardInfo, MoneyRewardInfo>();
//     });
//     IRewardController* partner = CoupleFactory<IRewardInfo, IRewardController>::GetResolver(*scope);
// The partner is made (and owned) by that child scope and may ask it for MoneyRewardInfo.
template <class TAbstractSource, class TAbstractDestination>
class CoupleFactory {
    static_assert(std::is_polymorphic_v<TAbstractSource>, "records are told apart by their run-time class");

public:
    // A second registration of the same record class replaces the first.
    template <class TConcreteSource, class TConcreteDestination>
    static void Register() {
        static_assert(std::is_base_of_v<TAbstractSource, TConcreteSource>);
        static_assert(std::is_base_of_v<TAbstractDestination, TConcreteDestination>);
        Couples().insert_or_assign(
            std::type_index(typeid(TConcreteSource)),
            Couple{std::type_index(typeid(TConcreteDestination)),
                   [](engine::ContainerBuilder& builder) {
                       builder.Register<TConcreteDestination>(engine::ServiceLifetime::Transient);
                   },
                   [](engine::Container& container) -> TAbstractDestination* {
                       return &container.Resolve<TConcreteDestination>();
                   }});
    }

    static std::vector<std::type_index> Destinations() {
        std::vector<std::type_index> destinations;
        for (const auto& [source, couple] : Couples()) destinations.push_back(couple.destination);
        return destinations;
    }

    // Registers every partner class of the table while a scope configures its container, each made anew
    // on every resolution (transient), and TAbstractDestination as the partner of the record that the
    // resolving scope holds, also made anew each time. Resolving TAbstractDestination where there is no
    // partner logs the failure (GetResolver) and then fails, since the container hands out nothing;
    // callers that check for nothing ask GetResolver.
    static void RegisterCoupleFactory(engine::ContainerBuilder& builder) {
        for (const auto& [source, couple] : Couples()) couple.registerDestination(builder);
        builder.Register<TAbstractDestination>(
            [](engine::Container& container) {
                // The partner belongs to the scope that made it; this handle does not own it.
                return std::shared_ptr<TAbstractDestination>(std::shared_ptr<void>(), GetResolver(container));
            },
            engine::ServiceLifetime::Transient);
    }

    // The partner of the record that `container` holds as TAbstractSource, made by `container`; nothing,
    // with the failure logged as an exception, when there is no record, no pair for its class or the
    // partner cannot be made.
    static TAbstractDestination* GetResolver(engine::Container& container) {
        try {
            TAbstractSource& record = container.Resolve<TAbstractSource>();
            const auto found = Couples().find(std::type_index(typeid(record)));
            if (found == Couples().end()) {
                throw std::out_of_range("No " + FullClassName<TAbstractDestination>() + " is paired with " +
                                        FullClassName(typeid(record)));
            }
            return found->second.resolve(container);
        } catch (...) {
            engine::Log::Exception(std::current_exception());
            return nullptr;
        }
    }

private:
    struct Couple {
        std::type_index destination;
        void (*registerDestination)(engine::ContainerBuilder&);
        TAbstractDestination* (*resolve)(engine::Container&);
    };

    static std::unordered_map<std::type_index, Couple>& Couples() {
        static std::unordered_map<std::type_index, Couple> couples;
        return couples;
    }
};

}  // namespace bw
