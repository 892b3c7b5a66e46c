#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/objects/Lifetime.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/IReflected.h"
#include "foundation/IReactive.h"

namespace bw {

// One saved record: everything the game keeps across runs lives in slots, each saved in a file of its
// own. A slot kind lists its saved members in `Fields` (opt-in, each under its saved name); the base adds
// its `Version` under "#". Changes of reactive members mark the slot dirty by themselves; code that
// changes a plain saved member calls SetDirty() afterwards. Main thread only.
class Slot : public engine::IReflected {
public:
    // A slot serves at most this many save targets, one dirty bit each.
    static constexpr int DirtyBitCount = 8;

    Slot() = default;
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

    // Data version of the content: 0 in a new slot, the file's value in a loaded one.
    int32_t Version = 0;

    // The key in the saved state: the kind name of a unique slot, the name of a named one. Set by the
    // slot factory.
    const std::string& Name() const { return name; }

    // Every target must write the slot.
    void SetDirty() { dirtyBits = 0xFF; }
    // Bit indices run from 0 to 7; others throw std::out_of_range.
    void SetDirty(int bitIndex);
    void UnsetDirty(int bitIndex);
    bool IsDirty(int bitIndex) const;

    // Every saved member: "#" and then the kind's own.
    void VisitSaved(engine::FieldVisitor& v);

    // The after-load hook, also run once the factory has made the slot: connects every reactive member
    // to SetDirty(), exactly once, including members that a reader has just created.
    void Reinit();

    // The reactive members: the saved ones (found through Fields) and those the kind adds.
    std::vector<IReactive<>*> ReactiveFields();

    // Whether the slot still holds only its initial content.
    virtual bool IsInitial() const { return false; }
    // Whether this slot's content is newer than another's.
    virtual bool IsFutureOf(const Slot& past) const {
        (void)past;
        return true;
    }

    // "TypeName:Name={member=value;...}", the values as JSON.
    std::string ToString();
    // The class name without its namespaces ("TradeSlot").
    std::string TypeName() const;

protected:
    // Reactive members that are not saved but must mark the slot dirty too.
    virtual void AddUnsavedReactiveFields(std::vector<IReactive<>*>& fields) { (void)fields; }

private:
    friend class SlotsFactory;

    std::string name;
    uint8_t dirtyBits = 0;
    // The change listeners live in the members and end with them; this ends them too when a member outlives
    // the slot (a list item held elsewhere).
    engine::Lifetime life;
};

}  // namespace bw
