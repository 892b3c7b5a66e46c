#include "foundation/TypeName.h"

#include <cxxabi.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "foundation/ValueText.h"

namespace bw {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

namespace {

template <class T>
bool TryText(const std::any& value, std::string& text) {
    if (const T* held = std::any_cast<T>(&value)) {
        text = ValueText(*held);
        return true;
    }
    return false;
}

}  // namespace

std::string UntypedText(const std::any& value) {
    if (!value.has_value()) return {};
    std::string text;
    if (TryText<std::string>(value, text) || TryText<bool>(value, text) || TryText<int32_t>(value, text) ||
        TryText<int64_t>(value, text) || TryText<float>(value, text) || TryText<double>(value, text)) {
        return text;
    }
    if (const char* const* held = std::any_cast<const char*>(&value)) return *held ? *held : "";
    return TypeName(value.type());
}

}  // namespace bw
