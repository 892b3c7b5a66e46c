#pragma once

#include <any>
#include <memory>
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

// The item an untyped value offered to a reactive collection holds: null unless it is a non-null item.
template <class T>
const std::shared_ptr<T>* UntypedItem(const std::any& value) {
    const auto* item = std::any_cast<std::shared_ptr<T>>(&value);
    return item != nullptr && *item ? item : nullptr;
}

// How a log line shows such a value: empty for a null item, otherwise as UntypedText.
template <class T>
std::string UntypedItemText(const std::any& value) {
    const auto* item = std::any_cast<std::shared_ptr<T>>(&value);
    return item != nullptr && !*item ? std::string() : UntypedText(value);
}

}  // namespace bw
