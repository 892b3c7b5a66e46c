#include "foundation/persistence/JsonSlotSerializer.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/io/InputLimits.h"
#include "engine/log/Log.h"
#include "engine/reflect/DemangledName.h"
#include "engine/reflect/JsonReader.h"
#include "engine/reflect/JsonTextWriter.h"
#include "engine/text/CompositeFormat.h"
#include "engine/text/Utf8.h"
#include "foundation/StackTrace.h"
#include "foundation/persistence/BsonConverter.h"
#include "foundation/persistence/BsonWriter.h"
#include "foundation/persistence/NameUtility.h"
#include "foundation/persistence/Slot.h"

namespace bw {
namespace {

// A null member is skipped on reading, as if it were absent; null list elements stay.
void DropNullMembers(nlohmann::json& node) {
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end();) {
            if (it->is_null()) {
                it = node.erase(it);
            } else {
                DropNullMembers(*it);
                ++it;
            }
        }
    } else if (node.is_array()) {
        for (auto& element : node) DropNullMembers(element);
    }
}

void Report(const std::exception& error, const char* action, const Slot& slot) {
    engine::LogEntry entry;
    entry.level = engine::LogLevel::Exception;
    entry.exceptionType = engine::DemangledName(typeid(error));
    entry.message = engine::CompositeFormat::FormatInvariant(
        "Exception '{0}' occurred while {1} {2}: {3}, detruncated callstack:", entry.exceptionType, action,
        slot.Name(), error.what());
    engine::Log::Write(std::move(entry));
    // The calls that led to the report, one line each, so that a log viewer that cuts long entries keeps
    // them all.
    const std::string stack = StackTrace();
    for (size_t start = 0, end; start < stack.size(); start = end + 1) {
        end = std::min(stack.find('\n', start), stack.size());
        if (end > start) engine::Log::Error("detruncated at " + stack.substr(start, end - start));
    }
    engine::Log::Error("detruncated end.");
}

std::string KeyOf(const Slot& slot) {
    std::string key = slot.TypeName();
    return key.append(1, ':').append(slot.Name());
}

}  // namespace

JsonSlotSerializer::JsonSlotSerializer(std::string_view securityText,
                                       const SlotCipher::Block& initializationVector,
                                       const engine::TypeRegistry& types)
    : cipher(std::make_shared<const SlotCipher>(securityText, initializationVector)), types(types) {}

void JsonSlotSerializer::Serialize(Slot& slot, std::string& destination, std::optional<bool> secure) {
    WriteReported(slot, destination, secure.value_or(preferSecure), true);
}

ISlotSerializer::Finish JsonSlotSerializer::SerializeUnfinished(Slot& slot, std::string& destination) {
    WriteReported(slot, destination, preferSecure, false);
    if (!preferSecure) return {};
    return [cipher = cipher](std::string& bytes) { cipher->EncryptInPlace(bytes, 1); };
}

void JsonSlotSerializer::WriteReported(Slot& slot, std::string& destination, bool secure, bool encrypt) {
    try {
        Write(slot, destination, secure, encrypt);
    } catch (const std::exception& error) {
        auto [reported, added] = failedWrites.try_emplace(KeyOf(slot), error.what());
        if (added || reported->second != error.what()) {
            reported->second = error.what();
            Report(error, "serializing", slot);
        }
        throw;
    }
    if (failedWrites.empty()) return;
    if (failedWrites.erase(KeyOf(slot)) > 0)
        engine::Log::Info(
            engine::CompositeFormat::FormatInvariant("{0} can be serialized again", slot.Name()));
}

bool JsonSlotSerializer::Deserialize(std::string_view source, Slot& slot, bool throwOnError) {
    try {
        Read(source, slot);
        return true;
    } catch (const std::exception& error) {
        Report(error, "deserializing", slot);
        if (throwOnError) throw;
        return false;
    }
}

void JsonSlotSerializer::Write(Slot& slot, std::string& destination, bool secure, bool encrypt) {
    if (!secure) {
        // Straight into text, laid out as the tree of a JsonWriter dumped with an indentation of 2 would be.
        // Throws on a text that is not UTF-8, so that such a slot is never half written.
        engine::JsonTextWriter writer(types, 2);
        slot.VisitSaved(writer);
        destination = writer.Text();
        return;
    }
    // Straight into BSON behind the signature, then encrypted where it lies (unless the caller does that
    // later): the same document as the tree in its BSON date form would give, without the tree and without
    // copies.
    scratch.assign(1, static_cast<char>(signatureEncryptedBson));
    BsonWriter writer(types, scratch);
    slot.VisitSaved(writer);
    writer.Finish();
    if (encrypt) cipher->EncryptInPlace(scratch, 1);
    destination.swap(scratch);
}

void JsonSlotSerializer::Read(std::string_view source, Slot& slot) const {
    if (source.empty()) throw std::runtime_error("The file is empty");
    constexpr engine::InputLimits limits = engine::InputLimits::SavedSlot();
    const auto signature = static_cast<uint8_t>(source.front());
    nlohmann::json tree;
    if (signature == signatureEncryptedBson) {
        limits.CheckSize(source.size(), "slot file");
        const auto* data = reinterpret_cast<const uint8_t*>(source.data()) + 1;
        const auto plain = cipher->Decrypt(data, source.size() - 1);
        tree = BsonConverter::FromBson(plain.data(), plain.size());
    } else if (signature == signatureJson) {
        limits.CheckJsonText(source, "slot file");
        // A malformed UTF-8 sequence is read as U+FFFD, as in the encrypted form, instead of refusing a
        // file whose backup may hold the same text.
        tree = engine::Utf8::IsValid(source) ? nlohmann::json::parse(source)
                                             : nlohmann::json::parse(engine::Utf8::Repaired(source));
    } else {
        throw std::runtime_error(engine::CompositeFormat::FormatInvariant("Unknown signature {0:x2}",
                                                                          static_cast<int>(signature)));
    }
    if (!tree.is_object())
        throw std::runtime_error(std::string("A slot file holds an object, not ") + tree.type_name());
    DropNullMembers(tree);
    // A document that is not one of this kind's (an empty one, one whose members were all renamed) would
    // otherwise be taken as a fresh record and written over the good backup.
    const auto version = tree.find("#");
    if (version == tree.end() || !version->is_number())
        throw std::runtime_error("The slot document has no version member \"#\"");
    const std::string fileName = slot.Name().empty()
                                     ? NameUtility::UnifyType(slot.TypeName())
                                     : NameUtility::GetFullName(slot.TypeName(), slot.Name(), "_");
    engine::JsonReader reader(tree, types);
    reader.SetSource("slot file " + fileName);
    slot.VisitSaved(reader);
    const std::vector<std::string> unknown = reader.UnvisitedMembers();
    if (!unknown.empty() && unknown.size() + 1 == tree.size())
        throw std::runtime_error("The slot document holds no member of " + slot.TypeName());
    for (const std::string& member : unknown)
        engine::Log::Warning("Slot file " + fileName + ": the unknown member '" + member + "' is skipped");
    slot.Reinit();
}

}  // namespace bw
