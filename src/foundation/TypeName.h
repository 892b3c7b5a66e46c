#pragma once

#include <any>
#include <string>
#include <typeinfo>

namespace bw {

// The readable name of a type, as log lines show it ("bw::ReactiveList<bw::ReactiveValue<int> >").
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

// How a log line shows an untyped value it could not use: empty when absent, a text as it is, a number in
// its text form, anything else by its type name.
std::string UntypedText(const std::any& value);

}  // namespace bw
