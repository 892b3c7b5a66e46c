#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/text/DateTime.h"
#include "foundation/persistence/IResettable.h"
#include "foundation/persistence/ISlotSerializer.h"
#include "foundation/persistence/SlotsFactory.h"

namespace bw {

class Distributor;

// The saved state of one save target: the live slots by key (the kind name of a unique slot, the name of
// a named one), created on demand and kept in the order they were added. Slots are never removed during
// a run; the game fetches them once and keeps them by reference. Main thread only.
class State {
public:
    using Entry = std::pair<std::string, std::unique_ptr<Slot>>;

    // Creates every unique slot of the factory, fresh, in registration order.
    State(const SlotsFactory& factory, ISlotSerializer& serializer, Distributor* source = nullptr);
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    // The local time of creation, replaced while loading by a later last-write time of a file read.
    engine::DateTime ChangeTime;
    Distributor* Source() const { return source; }

    // The slot of a kind (type or kind name) under its key, created when missing; nullptr (logged) when
    // the factory cannot create it.
    Slot* Get(std::string_view slotTypeName, std::string_view name = {});
    // The slot only when it is a T.
    template <class T>
    T* Get(std::string_view name = {}) {
        return dynamic_cast<T*>(Get(SlotsFactory::KindName<T>(), name));
    }

    // Reads one slot file under the key `slotName`. The file is read into a fresh slot (of the kind of the
    // slot already under the key, else of `slotTypeName`), which replaces the held one only when the read
    // succeeded, so a failed read never leaves a half-filled slot. Meant for loading, before the state is
    // handed over. Failures are passed on when `throwOnError`, logged otherwise.
    void Deserialize(std::string_view slotTypeName, std::string_view slotName, std::string_view slotData,
                     bool throwOnError);
    // Writes a slot in the serializer's preferred form; a failure is passed on.
    void Serialize(Slot& slot, std::string& destination) { serializer.Serialize(slot, destination); }
    ISlotSerializer::Finish SerializeUnfinished(Slot& slot, std::string& destination) {
        return serializer.SerializeUnfinished(slot, destination);
    }

    // The lowest of the factory's version and every slot's.
    int32_t Version() const;
    // Resettable slots reset themselves; every other one is replaced by a fresh slot, all dirty.
    void Reset(DataPriority priority);
    void SetDirtyNonInitial(int bitIndex);

    const std::vector<Entry>& Slots() const { return slots; }
    auto begin() const { return slots.begin(); }
    auto end() const { return slots.end(); }

private:
    void Store(std::string key, std::unique_ptr<Slot> slot);

    const SlotsFactory& factory;
    ISlotSerializer& serializer;
    Distributor* source;
    std::vector<Entry> slots;
    std::unordered_map<std::string, size_t> byKey;
};

}  // namespace bw
