#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/reflect/FieldError.h"
#include "engine/reflect/FieldVisitor.h"
#include "foundation/ClassName.h"
#include "foundation/SingletonAsset.h"
#include "framework/infos/IdsComparer.h"
#include "framework/infos/ScriptableEnumEntry.h"

namespace bw {

// An identifier enumeration: one asset per kind (TEnum, reached through TEnum::Instance()) that lists the
// kind's entries (TEntry), each an asset of its own. Entries are looked up by name with IdsComparer.
//
//     class ModuleId : public ScriptableEnum<ModuleIds, ModuleId>::Entry {};
//     class ModuleIds : public ScriptableEnum<ModuleIds, ModuleId> {};
//
// The enumeration file lists the entry assets by path in "all". A member `const ModuleId*` is stored as
// the entry's name and read back by a lookup in the kind's enumeration. Slots keep the entry's name as text
// and look it up where they read it, so a name that no longer names an entry is kept and saved back.
template <class TEnum, class TEntry>
class ScriptableEnum : public SingletonAsset<TEnum> {
public:
    class Entry : public ScriptableEnumEntry {
    public:
        using Enum = TEnum;
    };
    using IdsComparer = bw::IdsComparer;

    // The entries of the kind's asset in authored order (empty without the asset).
    static const std::vector<const TEntry*>& All() {
        static const std::vector<const TEntry*> none;
        const TEnum* instance = TEnum::Instance();
        return instance ? instance->entries : none;
    }

    // The entry whose name equals `entryName` by IdsComparer; false and none when there is none.
    static bool TryGet(std::string_view entryName, const TEntry*& entry) {
        entry = nullptr;
        const TEnum* instance = TEnum::Instance();
        if (!instance) return false;
        const auto found = instance->namedEntries.find(std::string(entryName));
        if (found == instance->namedEntries.end()) return false;
        entry = found->second;
        return true;
    }

    void Fields(engine::FieldVisitor& v) override { v("all", all); }

protected:
    // Rebuilds the name cache; two entries with equal names leave the later one.
    void OnEnable() override {
        namedEntries.clear();
        entries.clear();
        for (const auto& reference : all) {
            const TEntry* entry = reference.Get();
            if (!entry) continue;
            entries.push_back(entry);
            namedEntries[entry->Name()] = entry;
        }
    }

private:
    std::vector<engine::AssetRef<TEntry>> all;
    std::vector<const TEntry*> entries;
    std::unordered_map<std::string, const TEntry*, IdsComparer, IdsComparer> namedEntries;
};

}  // namespace bw

namespace bw::engine {

// An identifier member is stored as its entry's name (null for none) and read back through its kind.
template <class T>
requires std::derived_from<T, ScriptableEnumEntry>
struct FieldTraits<const T*> {
    static bool Visit(FieldVisitor& v, std::string_view name, const T*& value) {
        bool isNull = value == nullptr;
        if (!v.IsLoading()) {
            if (isNull) return v.Null(name, isNull);
            std::string stored = value->Name();
            return v.Value(name, stored);
        }
        if (!v.Null(name, isNull)) return false;
        if (isNull) {
            value = nullptr;
            return true;
        }
        std::string stored;
        v.Value(name, stored);
        const T* found = nullptr;
        if (!T::Enum::TryGet(stored, found)) {
            throw FieldError(v.FieldPath(name), "no " + ShortClassName<T>() + " named '" + stored + "'");
        }
        value = found;
        return true;
    }
};

}  // namespace bw::engine
