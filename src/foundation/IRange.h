#pragma once

#include <concepts>

namespace bw {

// A closed interval with an inclusive minimum and maximum. The range types are plain values held in
// configuration records, so the common interface is a concept rather than a base with virtual calls.
template <class R, class T>
concept IRange = requires(const R range, T value) {
    { range.Min() } -> std::convertible_to<T>;
    { range.Max() } -> std::convertible_to<T>;
    { range.Magnitude() } -> std::convertible_to<T>;
    { range.GetRandom() } -> std::convertible_to<T>;
    { range.Clamp(value) } -> std::convertible_to<T>;
    { range.Contains(value) } -> std::same_as<bool>;
};

}  // namespace bw
