#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace bw {

namespace detail {

template <class T>
constexpr std::string_view PrettyFunctionOf() {
    return __PRETTY_FUNCTION__;
}

template <class T>
struct PointeeOf {
    using Type = T;
};
template <class T>
struct PointeeOf<T*> {
    using Type = T;
};
template <class T>
struct PointeeOf<std::shared_ptr<T>> {
    using Type = T;
};

}  // namespace detail

// The namespace-qualified name of a type as the compiler spells it ("bw::GiftInfo"), for log texts.
// A pointer names the type it points to, since object outcomes and records are held through pointers.
template <class T>
std::string TypeName() {
    using Named = std::remove_cv_t<typename detail::PointeeOf<std::remove_cvref_t<T>>::Type>;
    const std::string_view pretty = detail::PrettyFunctionOf<Named>();
    const auto start = pretty.find("T = ");
    if (start == std::string_view::npos) return std::string(pretty);
    const auto nameStart = start + 4;
    const auto nameEnd = pretty.find_first_of(";]", nameStart);
    return std::string(pretty.substr(nameStart, nameEnd - nameStart));
}

}  // namespace bw
