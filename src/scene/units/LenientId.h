#pragma once

#include <string>
#include <string_view>

#include "engine/log/Log.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw {

// An id of a scene's filter or resolver that a scene may name wrongly: an unknown name does not stop the
// scene from loading but leaves the id empty (so the filter refuses and the resolver yields nothing) and
// is kept, written back unchanged and reported once the record knows its object.
template <class T>
class LenientId {
public:
    const T* id = nullptr;

    const T* Get() const { return id; }
    const std::string& UnknownName() const { return unknown; }

    void Visit(engine::FieldVisitor& v, std::string_view name) {
        if (!v.IsLoading()) {
            std::string stored = id ? id->Name() : unknown;
            bool isNull = stored.empty();
            if (isNull) {
                v.Null(name, isNull);
                return;
            }
            v.Value(name, stored);
            return;
        }
        bool isNull = false;
        if (!v.Null(name, isNull)) return;
        id = nullptr;
        unknown.clear();
        if (isNull) return;
        std::string stored;
        v.Value(name, stored);
        if (!T::Enum::TryGet(stored, id)) {
            id = nullptr;
            unknown = stored;
        }
    }

    // One error line for an unknown name: "{record} on '{object}': no {kind} named '{name}'".
    void Report(std::string_view record, std::string_view object, std::string_view kind) const {
        if (unknown.empty()) return;
        engine::Log::Error(std::string(record) + " on '" + std::string(object) + "': no " +
                               std::string(kind) + " named '" + unknown + "'",
                           object);
    }

private:
    std::string unknown;
};

}  // namespace bw
