#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace bw {

// The names log lines and resource paths use for a class. A class known to the shared type registry goes
// by its registered names ("Game.Core.Time.TimeController" and "TimeController"); any other by its C++
// name, "::" written as "." ("bw.TimeController" and "TimeController").
std::string FullClassName(const std::type_info& type);
std::string ShortClassName(const std::type_info& type);

template <class T>
std::string FullClassName() {
    return FullClassName(typeid(T));
}
template <class T>
std::string ShortClassName() {
    return ShortClassName(typeid(T));
}

// The last segment of a dotted name, outside template arguments: "Game.UI.Modal" gives "Modal".
std::string LastNameSegment(std::string_view fullName);

}  // namespace bw
