#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <utility>

#include "engine/log/Log.h"
#include "engine/reflect/FieldVisitor.h"
#include "foundation/ClassName.h"
#include "framework/infos/ScriptableEnumEntry.h"

namespace bw {

// An identifier as a slot saves it: the entry, or, when the saved name matches no entry of the kind any
// more (an entry removed by an update), that name. Such an identifier reads as none where it is used, and
// the next save writes the name back unchanged, so that the player's progress survives until the entry
// returns. Slot members hold identifiers this way; configuration assets hold `const TEntry*`, for which an
// unknown name is a content error.
template <class TEntry>
requires std::derived_from<TEntry, ScriptableEnumEntry>
class SavedId {
public:
    SavedId() = default;
    SavedId(const TEntry* entry) : entry(entry) {}

    // The entry, or none when there is none or the saved name names none.
    const TEntry* Get() const { return entry; }
    operator const TEntry*() const { return entry; }
    const TEntry* operator->() const { return entry; }

    // The name that is written: the entry's, or the saved name that named none.
    std::string Name() const { return entry ? entry->Name() : unknownName; }
    // True when a saved name matched no entry.
    bool IsUnknown() const { return !entry && !unknownName.empty(); }

    friend bool operator==(const SavedId& left, const SavedId& right) {
        return left.entry == right.entry && left.unknownName == right.unknownName;
    }

    // Takes the saved name `stored`: the entry it names, or, when none, the name itself with a warning
    // that names what is read (`source`, such as the slot), the member and the name.
    void Load(std::string stored, std::string_view source, std::string_view member) {
        const TEntry* found = nullptr;
        if (TEntry::Enum::TryGet(stored, found)) {
            entry = found;
            unknownName.clear();
            return;
        }
        entry = nullptr;
        engine::Log::Warning((source.empty() ? std::string() : std::string(source) + ": ") +
                             std::string(member) + " names no " + ShortClassName<TEntry>() + " '" + stored +
                             "'; it reads as none and is kept as saved");
        unknownName = std::move(stored);
    }

private:
    const TEntry* entry = nullptr;
    std::string unknownName;
};

}  // namespace bw

namespace bw::engine {

// Stored as the entry's name or the kept unknown name, null for none.
template <class T>
struct FieldTraits<SavedId<T>> {
    static bool Visit(FieldVisitor& v, std::string_view name, SavedId<T>& value) {
        bool isNull = !value.Get() && !value.IsUnknown();
        if (!v.IsLoading()) {
            if (isNull) return v.Null(name, isNull);
            std::string stored = value.Name();
            return v.Value(name, stored);
        }
        if (!v.Null(name, isNull)) return false;
        if (isNull) {
            value = SavedId<T>();
            return true;
        }
        // The path before the value is read: inside a list, reading moves on to the next element.
        const std::string path = v.FieldPath(name);
        std::string stored;
        v.Value(name, stored);
        value.Load(std::move(stored), v.Source(), path);
        return true;
    }
};

}  // namespace bw::engine
