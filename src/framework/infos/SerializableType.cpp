/*
 * Turns a class into descriptor text and back through a type registry. Only the part before the
 * first comma takes part in the lookup, so a descriptor survives a class's move to another module.
 * Loading then replaces the stored text with the registry's current form.
 */
#include "framework/infos/SerializableType.h"

#include <algorithm>
#include <cctype>

#include "engine/log/Log.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"

namespace bw {
namespace {

std::string_view Trim(std::string_view text) {
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

SerializableType::SerializableType(const engine::TypeInfo* type) : type(ToDescriptor(type)) {}

const engine::TypeInfo* SerializableType::Type() const {
    return Type(engine::TypeRegistry::Shared());
}

std::string SerializableType::ToDescriptor(const engine::TypeInfo* type) {
    if (!type) return {};
    return type->FullName() + ", " + type->Module();
}

const engine::TypeInfo* SerializableType::FromDescriptor(std::string_view descriptor) {
    return FromDescriptor(descriptor, engine::TypeRegistry::Shared());
}

const engine::TypeInfo* SerializableType::FromDescriptor(std::string_view descriptor,
                                                         const engine::TypeRegistry& types) {
    if (Trim(descriptor).empty()) return nullptr;
    try {
        const size_t comma = descriptor.find(',');
        // Without a comma, find gives npos and substr takes the whole text, so a bare full name
        // resolves as well.
        const std::string fullName(Trim(descriptor.substr(0, comma)));
        // One registry holds every module's classes, so the full name decides; the module part only tells
        // whether the descriptor is canonical. A short name alone names no class.
        const engine::TypeInfo* found = types.Find(fullName);
        // The found class must carry exactly the requested full name; any other match counts as
        // none.
        return found && found->FullName() == fullName ? found : nullptr;
    } catch (...) {
        engine::Log::Error("Cannot resolve type '" + std::string(descriptor) + "'");
        engine::Log::Exception(std::current_exception());
        return nullptr;
    }
}

std::string SerializableType::ToString() const {
    // Text that isn't blank is returned as stored, whether or not it resolves.
    return Trim(type).empty() ? "null" : type;
}

void SerializableType::Fields(engine::FieldVisitor& v) {
    v(NameOfDescriptor, type);
    if (!v.IsLoading()) return;
    // Uses the visitor's own registry instead of the shared one. If "A.B,Old" finds class A.B in
    // module New, the text becomes "A.B, New"; if nothing is found, it stays untouched.
    if (const engine::TypeInfo* resolved = FromDescriptor(type, v.Types())) type = ToDescriptor(resolved);
}

}  // namespace bw
