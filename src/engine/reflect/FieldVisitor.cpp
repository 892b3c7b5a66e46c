#include "engine/reflect/FieldVisitor.h"

#include "engine/reflect/FieldError.h"

namespace bw::engine {

bool FieldVisitor::Reference(std::string_view name, IReferenceField& field) {
    if (!IsLoading()) {
        std::optional<std::string> path;
        try {
            path = field.SavePath(References());
        } catch (const FieldError& error) {
            throw FieldError(FieldPath(name), error.Problem());
        }
        bool isNull = !path.has_value();
        if (isNull) return Null(name, isNull);
        return Value(name, *path);
    }
    bool isNull = false;
    if (!Null(name, isNull)) return false;
    if (isNull) {
        field.Reset();
        return true;
    }
    std::string path;
    Value(name, path);
    IReferenceResolver* resolver = References();
    if (!resolver) throw FieldError(FieldPath(name), "a reference to '" + path + "' outside of a file");
    std::function<bool()> bind;
    try {
        bind = field.Bind(*resolver, path);
    } catch (const FieldError& error) {
        throw FieldError(FieldPath(name), error.Problem());
    }
    resolver->Defer(FieldPath(name) + " = '" + path + "'", std::move(bind));
    return true;
}

}  // namespace bw::engine
