/*
 * Filters types for the authoring tools, running the cheap checks first and compiling the regular
 * expression only for a type that passed them; a thrown error counts as no match.
 */
#include "framework/infos/TypeConstraintAttribute.h"

#include <exception>
#include <functional>

#include "engine/log/Log.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/text/Regex.h"

namespace bw {

bool TypeConstraintAttribute::Match(const engine::TypeInfo* type) const {
    if (!type) return false;
    if (BaseType && !type->IsA(*BaseType)) return false;
    if (type->IsAbstract() && !AllowAbstract) return false;
    if (Pattern.empty()) return true;
    try {
        const engine::Regex pattern(
            Pattern, engine::RegexOptions::IgnoreCase | engine::RegexOptions::IgnorePatternWhitespace);
        return pattern.IsMatch(type->FullName());
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "TypeConstraintAttribute");
        return false;
    }
}

// AllowAbstract stays out because operator== ignores it: equal constraints must hash alike, or
// lookups in unordered containers would miss.
std::size_t TypeConstraintAttribute::Hash() const {
    const std::size_t base = BaseType ? std::hash<std::type_index>()(*BaseType) : 0;
    return base * 31 + std::hash<std::string>()(Pattern);
}

}  // namespace bw
