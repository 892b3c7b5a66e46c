#pragma once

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
        std::vector<IReactive<>*> ReactiveFields() { return {&selected}; }
        void Fields(engine::FieldVisitor& v) { v("selected", selected); }
    };

    ReactiveDictionary<std::string, SkinData> OwnedSkins;

    void Fields(engine::FieldVisitor& v) override { v("OwnedSkins", OwnedSkins); }
};

}  // namespace bw
