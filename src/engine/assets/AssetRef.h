#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/assets/IAssetSource.h"
#include "engine/reflect/FieldError.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw::engine {

// A member that names a configuration asset by its path; stored as the path, bound on load.
template <class T>
class AssetRef {
public:
    AssetRef() = default;
    AssetRef(std::shared_ptr<T> asset) : asset(std::move(asset)) {}  // NOLINT: implicit

    T* Get() const { return asset.get(); }
    T* operator->() const { return asset.get(); }
    explicit operator bool() const { return static_cast<bool>(asset); }
    const std::shared_ptr<T>& Shared() const { return asset; }
    void Reset() { asset.reset(); }

private:
    std::shared_ptr<T> asset;
};

// The field of an asset reference, bound once the file's assets are loaded. A lenient one binds as well when
// its asset is not there (the asset source logs that, naming its file): the member stays empty, so what
// holds it still loads, inert.
template <class T>
class AssetRefField final : public IReferenceField {
public:
    explicit AssetRefField(AssetRef<T>& target, bool lenient = false) : target(target), lenient(lenient) {}

    std::optional<std::string> SavePath(IReferenceResolver*) const override {
        if (!target) return std::nullopt;
        return target->AssetPath();
    }
    void Reset() override { target.Reset(); }
    std::function<bool()> Bind(IReferenceResolver& resolver, std::string path) override {
        auto* source = dynamic_cast<IAssetSource*>(&resolver);
        if (!source) throw FieldError("", "an asset reference where no assets can be loaded");
        AssetRef<T>* member = &target;
        return [source, member, path = std::move(path), lenient = lenient] {
            *member = AssetRef<T>(std::dynamic_pointer_cast<T>(source->FindAsset(path)));
            return lenient || static_cast<bool>(*member);
        };
    }

private:
    AssetRef<T>& target;
    bool lenient;
};

// Visits an asset reference that may name a missing asset (a lenient AssetRefField).
template <class T>
bool VisitLenient(FieldVisitor& v, std::string_view name, AssetRef<T>& value) {
    AssetRefField<T> field(value, true);
    return v.Reference(name, field);
}

template <class T>
struct FieldTraits<AssetRef<T>> {
    static bool Visit(FieldVisitor& v, std::string_view name, AssetRef<T>& value) {
        AssetRefField<T> field(value);
        return v.Reference(name, field);
    }
};

}  // namespace bw::engine
