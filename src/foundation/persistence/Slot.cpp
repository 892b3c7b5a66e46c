/*
 * Holds the change tracking and member traversal that slot kinds share. Fields is the one list of
 * saved members: VisitSaved walks it for readers and writers, ReactiveFields for a collector, and
 * Reinit attaches a listener that sets all dirty bits.
 */
#include "foundation/persistence/Slot.h"

#include <stdexcept>

#include "engine/reflect/DemangledName.h"
#include "engine/reflect/JsonWriter.h"
#include "engine/reflect/TypeRegistry.h"
#include "foundation/Listener.h"
#include "foundation/ListenerKey.h"
#include "foundation/ReactiveFieldCollector.h"
#include "foundation/ReactiveUtility.h"

namespace bw {
namespace {

uint8_t Bit(int bitIndex) {
    if (bitIndex < 0 || bitIndex >= Slot::DirtyBitCount)
        throw std::out_of_range("dirty bit " + std::to_string(bitIndex) + " outside 0 to 7");
    return static_cast<uint8_t>(1u << bitIndex);
}

}  // namespace

void Slot::SetDirty(int bitIndex) {
    dirtyBits |= Bit(bitIndex);
}
void Slot::UnsetDirty(int bitIndex) {
    // Clears one target's bit only: index 3 turns 0xFF into 0xF7, so the other targets still
    // write.
    dirtyBits &= static_cast<uint8_t>(~Bit(bitIndex));
}
bool Slot::IsDirty(int bitIndex) const {
    return (dirtyBits & Bit(bitIndex)) != 0;
}

void Slot::VisitSaved(engine::FieldVisitor& v) {
    v("#", Version);
    Fields(v);
}

std::vector<IReactive<>*> Slot::ReactiveFields() {
    std::vector<IReactive<>*> fields;
    ReactiveFieldCollector collector(engine::TypeRegistry::Shared(), fields);
    Fields(collector);
    AddUnsavedReactiveFields(fields);
    return fields;
}

void Slot::Reinit() {
    // The key is the same on every run, so a repeated Reinit can replace its earlier listeners
    // instead of adding more. The lifetime reference ends them with the slot, whose pointer they
    // capture.
    const Listener<> markDirty(ListenerKey::Of<&Slot::Reinit>(this), life.Ref(), [this] { SetDirty(); });
    ReactiveUtility::ListenAllReactiveFields(*this, markDirty, false);
    ReactiveUtility::ListenAllReactiveFields(*this, markDirty, true);
}

std::string Slot::TypeName() const {
    std::string full = engine::DemangledName(typeid(*this));
    // "bw::TradeSlot" has its last "::" at 2, so the text from 4 on, "TradeSlot", is kept.
    const size_t colons = full.rfind("::");
    return colons == std::string::npos ? full : full.substr(colons + 2);
}

std::string Slot::ToString() {
    nlohmann::json members = nlohmann::json::object();
    engine::JsonWriter writer(members, engine::TypeRegistry::Shared());
    VisitSaved(writer);
    std::string text = TypeName() + ":" + name + "={";
    bool first = true;
    // The JSON object iterates in key order, not in the order of Fields.
    for (const auto& [member, value] : members.items()) {
        if (!first) text += ";";
        first = false;
        text += member + "=" + value.dump();
    }
    return text + "}";
}

}  // namespace bw
