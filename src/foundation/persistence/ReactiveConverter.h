#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/log/Log.h"
#include "engine/reflect/FieldVisitor.h"
#include "foundation/IReadOnlyReactive.h"
#include "foundation/IReadWriteReactive.h"
#include "foundation/ReactiveFieldCollector.h"
#include "foundation/ReactiveValue.h"
#include "foundation/TypeName.h"
#include "foundation/ValueText.h"

namespace bw {

// How a member held through a reactive interface (std::shared_ptr<IReadOnlyReactive<T>> or
// std::shared_ptr<IReadWriteReactive<T>>) is saved: as its plain value, as a reactive value is.
// - Saving: the object's Value. An object whose Value is the object itself (a reactive record seen through
//   the interface of one of its bases) has no plain value: "Data loss: {0}" is logged and null is written.
//   No object is written as null.
// - Loading into an object that can be written: the value is stored with the untyped write (no events, no
//   preprocessor). Without one, a reactive value of float, 32-bit integer, double, text or boolean is made
//   for it; any other value is read, logged as "Reading '{0}' as '{1}' into '{2}' is not implemented" and
//   dropped, and the member holds nothing. A stored null leaves the member as it is.
// Members of a concrete reactive type (ReactiveValue<T>, lists, dictionaries, records) visit themselves.
template <class Interface>
struct ReactiveConverter {
    using Value = std::remove_cvref_t<decltype(std::declval<const Interface&>().Value())>;
    using Pointer = std::shared_ptr<Interface>;

    static bool Visit(engine::FieldVisitor& v, std::string_view name, Pointer& member) {
        if (auto* collector = ReactiveFieldCollector::Of(v)) {
            if (member) collector->Add(*member);
            return true;
        }
        return v.IsLoading() ? Read(v, name, member) : Write(v, name, member);
    }

private:
    // Whether `object` is its own value: it can only be, when the value is of a class it may derive from.
    static bool IsItsOwnValue(const Interface& object) {
        if constexpr (std::is_polymorphic_v<Value>) {
            return dynamic_cast<const void*>(&object.Value()) == dynamic_cast<const void*>(&object);
        } else {
            (void)object;
            return false;
        }
    }

    static bool Write(engine::FieldVisitor& v, std::string_view name, Pointer& member) {
        bool isNull = true;
        if (!member) return v.Null(name, isNull);
        if (IsItsOwnValue(*member)) {
            engine::Log::Error("Data loss: " + TypeName(typeid(*member)));
            return v.Null(name, isNull);
        }
        // A writer only reads what it visits; records of reactive fields cannot be copied.
        return engine::VisitField(v, name, const_cast<Value&>(member->Value()));
    }

    static bool Read(engine::FieldVisitor& v, std::string_view name, Pointer& member) {
        bool isNull = false;
        if (!v.Null(name, isNull)) return false;
        if (isNull) return true;
        Value read{};
        engine::VisitField(v, name, read);
        // A value that cannot be copied cannot be boxed for the untyped write either.
        if constexpr (std::is_copy_constructible_v<Value>) {
            if (auto* writable = dynamic_cast<IReadWriteReactive<>*>(member.get())) {
                writable->SetUntypedValue(std::any(std::move(read)));
                return true;
            }
        }
        if constexpr (MadeOnReading) {
            auto made = std::make_shared<ReactiveValue<Value>>();
            made->SetUntypedValue(std::any(std::move(read)));
            member = std::move(made);
        } else {
            engine::Log::Error("Reading '" + ValueText(read) + "' as '" + TypeName<Interface>() + "' into '" +
                               (member ? TypeName(typeid(*member)) : std::string()) + "' is not implemented");
            member.reset();
        }
        return true;
    }

    static constexpr bool MadeOnReading = std::is_same_v<Value, float> || std::is_same_v<Value, int32_t> ||
                                          std::is_same_v<Value, double> ||
                                          std::is_same_v<Value, std::string> || std::is_same_v<Value, bool>;
};

}  // namespace bw

namespace bw::engine {

template <class T>
requires(!std::is_void_v<T>) struct FieldTraits<std::shared_ptr<IReadOnlyReactive<T>>>
    : ReactiveConverter<IReadOnlyReactive<T>> {
};

template <class T>
requires(!std::is_void_v<T>) struct FieldTraits<std::shared_ptr<IReadWriteReactive<T>>>
    : ReactiveConverter<IReadWriteReactive<T>> {
};

}  // namespace bw::engine
