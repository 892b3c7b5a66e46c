#include "engine/reflect/FieldVisitor.h"

#include "engine/reflect/FieldError.h"
#include "engine/text/Culture.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

namespace bw::engine {

// The round-trip form without trailing zeros in the fraction (no fraction at all on a whole second).
static constexpr const char* DateTimeText = "yyyy-MM-ddTHH:mm:ss.FFFFFFFK";

bool FieldVisitor::Value(std::string_view name, DateTime& value) {
    std::string text;
    if (!IsLoading()) {
        text = value.ToString(DateTimeText, Culture::Invariant());
        return Value(name, text);
    }
    const std::string path = FieldPath(name);
    if (!Value(name, text)) return false;
    auto parsed = DateTime::ParseRoundTrip(text);
    if (!parsed) throw FieldError(path, "'" + text + "' is not a date-time");
    value = *parsed;
    return true;
}

bool FieldTraits<DateTime>::Visit(FieldVisitor& v, std::string_view name, DateTime& value) {
    return v.Value(name, value);
}

bool FieldTraits<TimeSpan>::Visit(FieldVisitor& v, std::string_view name, TimeSpan& value) {
    std::string text = value.ToString();
    if (!v.IsLoading()) return v.Value(name, text);
    const std::string path = v.FieldPath(name);
    if (!v.Value(name, text)) return false;
    auto parsed = TimeSpan::Parse(text);
    if (!parsed) throw FieldError(path, "'" + text + "' is not a time span");
    value = *parsed;
    return true;
}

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
    resolver->Defer(FieldPath(name), std::move(path), std::move(bind));
    return true;
}

}  // namespace bw::engine
