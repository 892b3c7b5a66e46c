/*
 * Holds the slots in a vector, in the order they were added, with a map from key to vector index
 * for lookup. Get and Deserialize look a key up first and add through Store only when it is
 * absent, so a key has one entry. Entries are never erased, so an index stays good even when
 * Deserialize or Reset swaps the slot object behind it.
 */
#include "foundation/persistence/State.h"

#include <algorithm>
#include <stdexcept>

#include "engine/log/Log.h"
#include "engine/text/CompositeFormat.h"
#include "foundation/persistence/NameUtility.h"

namespace bw {

State::State(const SlotsFactory& factory, ISlotSerializer& serializer, Distributor* source)
    : ChangeTime(engine::DateTime::Now()), factory(factory), serializer(serializer), source(source) {
    for (const auto& kind : factory.UniqueSlotTypes()) Get(kind.name);
}

Slot* State::Get(std::string_view slotTypeName, std::string_view name) {
    std::string key = NameUtility::UnifySlot(slotTypeName, name);
    if (auto found = byKey.find(key); found != byKey.end()) return slots[found->second].second.get();
    auto created = factory.Create(slotTypeName, name);
    if (!created) {
        engine::Log::Error(
            engine::CompositeFormat::FormatInvariant("Slot ({0}){1} cannot be created", slotTypeName, key));
        return nullptr;
    }
    // Taken before ownership moves into the vector; later growth moves the unique_ptr, not the
    // slot, so the pointer stays valid.
    Slot* slot = created.get();
    Store(std::move(key), std::move(created));
    return slot;
}

void State::Deserialize(std::string_view slotTypeName, std::string_view slotName, std::string_view slotData,
                        bool throwOnError) {
    // The name is the key as it stands, not passed through UnifySlot as in Get, so it must already
    // have that form for Get to find the slot.
    const std::string key(slotName);
    auto held = byKey.find(key);
    std::unique_ptr<Slot> fresh = held != byKey.end() ? factory.CreateLike(*slots[held->second].second)
                                                      : factory.Create(slotTypeName, slotName);
    if (!fresh) {
        const std::string message =
            "Slot (" + std::string(slotTypeName) + ")" + std::string(slotName) + " cannot be deserialized";
        if (throwOnError) throw std::runtime_error(message);
        engine::Log::Error(message);
        return;
    }
    if (!serializer.Deserialize(slotData, *fresh, throwOnError)) return;
    // A file of a later build may mean something this build cannot read; it is refused as a damaged one,
    // so that its backup is read instead and the file itself is not written over.
    if (fresh->Version < 0 || fresh->Version > factory.Version()) {
        // With factory version 3, versions 0 to 3 pass, while 4 and -1 end here with the held slot
        // untouched.
        const std::string message = engine::CompositeFormat::FormatInvariant(
            "Slot ({0}){1} has the version {2}, which this build (version {3}) cannot read", slotTypeName,
            slotName, fresh->Version, factory.Version());
        if (throwOnError) throw std::runtime_error(message);
        engine::Log::Error(message);
        return;
    }
    if (held != byKey.end()) {
        slots[held->second].second = std::move(fresh);
    } else {
        Store(key, std::move(fresh));
    }
}

void State::Store(std::string key, std::unique_ptr<Slot> slot) {
    // The size is the index the new entry will get, so it is read before the entry is added.
    byKey.emplace(key, slots.size());
    slots.emplace_back(std::move(key), std::move(slot));
}

int32_t State::Version() const {
    int32_t version = factory.Version();
    // Factory version 5 with slots at 5 and 3 gives 3; without slots the result is 5.
    for (const auto& [key, slot] : slots) version = std::min(version, slot->Version);
    return version;
}

void State::Reset(DataPriority priority) {
    for (auto& [key, slot] : slots) {
        if (auto* resettable = dynamic_cast<IResettable*>(slot.get())) {
            resettable->Reset(priority);
            continue;
        }
        // When no fresh slot can be made, the old one stays with its content.
        if (auto fresh = factory.CreateLike(*slot)) {
            fresh->SetDirty();
            slot = std::move(fresh);
        }
    }
}

void State::SetDirtyNonInitial(int bitIndex) {
    for (auto& [key, slot] : slots)
        if (!slot->IsInitial()) slot->SetDirty(bitIndex);
}

}  // namespace bw
