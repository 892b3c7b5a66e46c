#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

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
std::string QualifiedTypeName() {
    using Named = std::remove_cv_t<typename detail::PointeeOf<std::remove_cvref_t<T>>::Type>;
    const std::string_view pretty = detail::PrettyFunctionOf<Named>();
    const auto start = pretty.find("T = ");
    if (start == std::string_view::npos) return std::string(pretty);
    const auto nameStart = start + 4;
    const auto nameEnd = pretty.find_first_of(";]", nameStart);
    return std::string(pretty.substr(nameStart, nameEnd - nameStart));
}

// The name of an object's dynamic type.
inline std::string QualifiedTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace bw
