#pragma once

#include <climits>
#include <cmath>
#include <concepts>
#include <cstdint>

namespace bw {

// The element types the generic arithmetic has a table for. Any other type is refused when the code
// is built, so no table can be half made at run time.
template <class T>
concept MathGElement =
    std::same_as<T, float> || std::same_as<T, double> || std::same_as<T, int32_t> || std::same_as<T, bool>;

namespace mathg_detail {

// Relative equality: x is compared with y, not symmetrically. Near a zero y the test becomes |x| < e.
template <std::floating_point F>
bool RelativeEq(F x, F y, F epsilon) {
    const F d = std::abs(y) < epsilon ? x : x / y - F(1);
    return std::abs(d) < epsilon;
}

inline int32_t WrapAdd(int32_t x, int32_t y) {
    return static_cast<int32_t>(static_cast<uint32_t>(x) + static_cast<uint32_t>(y));
}
inline int32_t WrapSub(int32_t x, int32_t y) {
    return static_cast<int32_t>(static_cast<uint32_t>(x) - static_cast<uint32_t>(y));
}
inline int32_t WrapMul(int32_t x, int32_t y) {
    return static_cast<int32_t>(static_cast<uint32_t>(x) * static_cast<uint32_t>(y));
}
// Never fails: a zero divisor gives 0 and the lowest value divided by -1 stays the lowest value.
inline int32_t SafeDiv(int32_t x, int32_t y) {
    if (y == 0) return 0;
    if (x == INT32_MIN && y == -1) return INT32_MIN;
    return x / y;
}

template <class T>
struct MathGColumn;

template <>
struct MathGColumn<float> {
    static constexpr float epsilon = 1.0f / 8388608.0f;  // 2^-23
    static constexpr float One() { return 1.0f; }
    static float Add(float x, float y) { return x + y; }
    static float Sub(float x, float y) { return x - y; }
    static float Mul(float x, float y) { return x * y; }
    static float Div(float x, float y) { return x / y; }
    static float Min(float x, float y) { return x < y ? x : y; }
    static float Max(float x, float y) { return x > y ? x : y; }
    static bool Eq(float x, float y) { return RelativeEq(x, y, epsilon); }
    static bool LT(float x, float y) { return x < y; }
};

template <>
struct MathGColumn<double> {
    // Twice the machine epsilon of double, on purpose: callers rely on this tolerance.
    static constexpr double epsilon = 1.0 / 2251799813685248.0;  // 2^-51
    static constexpr double One() { return 1.0; }
    static double Add(double x, double y) { return x + y; }
    static double Sub(double x, double y) { return x - y; }
    static double Mul(double x, double y) { return x * y; }
    static double Div(double x, double y) { return x / y; }
    static double Min(double x, double y) {
        if (std::isnan(x) || std::isnan(y)) return std::nan("");
        return x < y ? x : y;
    }
    static double Max(double x, double y) {
        if (std::isnan(x) || std::isnan(y)) return std::nan("");
        return x > y ? x : y;
    }
    static bool Eq(double x, double y) { return RelativeEq(x, y, epsilon); }
    static bool LT(double x, double y) { return x < y; }
};

template <>
struct MathGColumn<int32_t> {
    static constexpr int32_t One() { return 1; }
    static int32_t Add(int32_t x, int32_t y) { return WrapAdd(x, y); }
    static int32_t Sub(int32_t x, int32_t y) { return WrapSub(x, y); }
    static int32_t Mul(int32_t x, int32_t y) { return WrapMul(x, y); }
    static int32_t Div(int32_t x, int32_t y) { return SafeDiv(x, y); }
    static int32_t Min(int32_t x, int32_t y) { return x < y ? x : y; }
    static int32_t Max(int32_t x, int32_t y) { return x > y ? x : y; }
    static bool Eq(int32_t x, int32_t y) { return x == y; }
    static bool LT(int32_t x, int32_t y) { return x < y; }
};

// Booleans as logic with false below true: Min is AND, Max is OR, and Div is the equality of the flags.
template <>
struct MathGColumn<bool> {
    static constexpr bool One() { return true; }
    static bool Add(bool x, bool y) { return x || y; }
    static bool Sub(bool x, bool y) { return x != y; }
    static bool Mul(bool x, bool y) { return x && y; }
    static bool Div(bool x, bool y) { return x == y; }
    static bool Min(bool x, bool y) { return x && y; }
    static bool Max(bool x, bool y) { return x || y; }
    static bool Eq(bool x, bool y) { return x == y; }
    static bool LT(bool x, bool y) { return !x && y; }
};

}  // namespace mathg_detail

// Arithmetic written once for several number types. MathG<T> is the table of one element type; its
// entries are stored function pointers, so a caller can pass MathG<double>::Add on as a function object
// and each operation costs one call with no type test. MathG<> holds the generic shortcuts.
template <class T = void>
struct MathG {
    static_assert(MathGElement<T>, "MathG has no table for this element type");
    using Binary = T (*)(T, T);
    using Predicate = bool (*)(T, T);

    static constexpr T Zero{};
    static constexpr T One = mathg_detail::MathGColumn<T>::One();
    static constexpr Binary Add = &mathg_detail::MathGColumn<T>::Add;
    static constexpr Binary Sub = &mathg_detail::MathGColumn<T>::Sub;
    static constexpr Binary Mul = &mathg_detail::MathGColumn<T>::Mul;
    static constexpr Binary Div = &mathg_detail::MathGColumn<T>::Div;
    static constexpr Binary Min = &mathg_detail::MathGColumn<T>::Min;
    static constexpr Binary Max = &mathg_detail::MathGColumn<T>::Max;
    static constexpr Predicate Eq = &mathg_detail::MathGColumn<T>::Eq;
    static constexpr Predicate LT = &mathg_detail::MathGColumn<T>::LT;
};

template <>
struct MathG<void> {
    template <MathGElement T>
    static T Add(T lhs, T rhs) {
        return MathG<T>::Add(lhs, rhs);
    }
    template <MathGElement T>
    static T Sub(T lhs, T rhs) {
        return MathG<T>::Sub(lhs, rhs);
    }
    template <MathGElement T>
    static T Mul(T lhs, T rhs) {
        return MathG<T>::Mul(lhs, rhs);
    }
    template <MathGElement T>
    static T Div(T lhs, T rhs) {
        return MathG<T>::Div(lhs, rhs);
    }
    template <MathGElement T>
    static T Min(T lhs, T rhs) {
        return MathG<T>::Min(lhs, rhs);
    }
    template <MathGElement T>
    static T Max(T lhs, T rhs) {
        return MathG<T>::Max(lhs, rhs);
    }
    template <MathGElement T>
    static bool Eq(T lhs, T rhs) {
        return MathG<T>::Eq(lhs, rhs);
    }
    template <MathGElement T>
    static bool LT(T lhs, T rhs) {
        return MathG<T>::LT(lhs, rhs);
    }
    // Eq is asked only when LT is false, so near-equal values count as less or equal.
    template <MathGElement T>
    static bool LEq(T lhs, T rhs) {
        return MathG<T>::LT(lhs, rhs) || MathG<T>::Eq(lhs, rhs);
    }
    // The mirror of LEq: greater or near-equal. NaN operands give false.
    template <MathGElement T>
    static bool GEq(T lhs, T rhs) {
        return MathG<T>::LT(rhs, lhs) || MathG<T>::Eq(lhs, rhs);
    }
    // Strictly greater and not near-equal, so GT and LEq never hold together.
    template <MathGElement T>
    static bool GT(T lhs, T rhs) {
        return MathG<T>::LT(rhs, lhs) && !MathG<T>::Eq(lhs, rhs);
    }

    // Returns its argument: a ready-made selector for any type.
    template <class T>
    static const T& Identity(const T& src) {
        return src;
    }
};

}  // namespace bw
