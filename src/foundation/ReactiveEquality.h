#pragma once

#include <cmath>
#include <concepts>
#include <memory>
#include <optional>
#include <type_traits>

#include "foundation/IReactive.h"

namespace bw {

namespace detail {
template <class T>
struct PointerTraits {
    static constexpr bool isPointer = false;
};
template <class T>
struct PointerTraits<T*> {
    static constexpr bool isPointer = true;
    using Pointee = T;
};
template <class T>
struct PointerTraits<std::shared_ptr<T>> {
    static constexpr bool isPointer = true;
    using Pointee = T;
};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
}  // namespace detail

// Whether a value of T can be absent (a null pointer, an optional without a value).
template <class T>
inline constexpr bool canBeAbsent = detail::PointerTraits<T>::isPointer || detail::IsOptional<T>::value;

// The equality by which a reactive value decides whether a write is a change: value equality, where a NaN
// equals a NaN; objects behind pointers compare by their own equality when they have one, else by identity.
template <class T>
bool ReactiveEquals(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
        return a == b || (std::isnan(a) && std::isnan(b));
    } else if constexpr (detail::PointerTraits<T>::isPointer) {
        using Pointee = typename detail::PointerTraits<T>::Pointee;
        if (a == b) return true;
        if (!a || !b) return false;
        // Reactive objects convert to their values; they compare by identity, never through that.
        if constexpr (std::equality_comparable<Pointee> && !std::is_base_of_v<IReactive<>, Pointee>) {
            return *a == *b;
        } else {
            return false;
        }
    } else if constexpr (detail::IsOptional<T>::value) {
        if (a.has_value() != b.has_value()) return false;
        return !a.has_value() || ReactiveEquals(*a, *b);
    } else {
        static_assert(std::equality_comparable<T>, "a reactive value needs the equality of its type");
        return a == b;
    }
}

}  // namespace bw
