#pragma once

#include <string>
#include <typeinfo>

namespace bw::engine {

// The readable C++ name of a type ("bw::TradeSlot"), for messages about types that may not be registered.
std::string DemangledName(const std::type_info& type);

template <class T>
std::string DemangledName() {
    return DemangledName(typeid(T));
}

}  // namespace bw::engine
