#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "foundation/TypeName.h"

namespace bw {

namespace type_name_detail {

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

}  // namespace type_name_detail

// The namespace-qualified name of a type for log texts ("bw::GiftInfo"). A pointer names the type it
// points to, since object outcomes and records are held through pointers.
template <class T>
std::string QualifiedTypeName() {
    return TypeName<std::remove_cv_t<typename type_name_detail::PointeeOf<std::remove_cvref_t<T>>::Type>>();
}

}  // namespace bw
