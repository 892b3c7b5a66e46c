#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/di/ContainerBuilder.h"

namespace bw {

// Puts a record into a scope as TBase and, when its run-time kind is registered, under that kind too
// (which only the kind's own registration knows statically), so that the record's partner can ask the
// scope for the concrete record.
template <class TBase>
class RecordKinds {
public:
    template <class TKind>
    static void Register() {
        static_assert(std::is_base_of_v<TBase, TKind>);
        Kinds()[std::type_index(typeid(TKind))] = [](engine::ContainerBuilder& builder,
                                                     std::shared_ptr<TBase> record) {
            builder.RegisterInstance(std::static_pointer_cast<TKind>(std::move(record)))
                .template As<TBase, TKind>();
        };
    }

    static void RegisterInstance(engine::ContainerBuilder& builder, std::shared_ptr<TBase> record) {
        const auto found = Kinds().find(std::type_index(typeid(*record)));
        if (found != Kinds().end()) {
            found->second(builder, std::move(record));
        } else {
            builder.RegisterInstance(std::move(record)).template As<TBase>();
        }
    }

private:
    using Registrar = std::function<void(engine::ContainerBuilder&, std::shared_ptr<TBase>)>;
    static std::unordered_map<std::type_index, Registrar>& Kinds() {
        static std::unordered_map<std::type_index, Registrar> kinds;
        return kinds;
    }
};

}  // namespace bw
