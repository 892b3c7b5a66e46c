#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/ReactiveBase.h"
#include "foundation/ReactiveDictionary.h"
#include "foundation/ReactiveUtility.h"
#include "foundation/ReactiveValue.h"
#include "foundation/persistence/Slot.h"

namespace bw {

// The owned skins by skin id, each with whether it is the selected one of its group.
class SkinsSlot final : public Slot {
public:
    class SkinData final : public ReactiveBase<SkinData> {
    public:
        ReactiveValue<bool> selected;

        SkinData() { ReactiveUtility::WrapAllReactiveFields(*this); }
        explicit SkinData(bool isSelected) : SkinData() { SetSelected(isSelected); }

        bool IsSelected() const { return selected.Value(); }
        // Stores the selection and tells the record changed, also when it stays the same.
        void SetSelected(bool value) {
            selected.SetValue(value);
            OnChanged().Raise(*this);
        }
        std::vector<IReactive<>*> ReactiveFields() { return {&selected}; }
        void Fields(engine::FieldVisitor& v) { v("selected", selected); }
    };

    ReactiveDictionary<std::string, SkinData> OwnedSkins;

    // False when the skin is owned already (its selection stays); otherwise owns it with that selection.
    bool TryOwn(const std::string& skinId, bool isSelected) {
        if (OwnedSkins.ContainsKey(skinId)) return false;
        OwnedSkins.Add(skinId, std::make_shared<SkinData>(isSelected));
        return true;
    }

    void Fields(engine::FieldVisitor& v) override { v("OwnedSkins", OwnedSkins); }
};

}  // namespace bw
