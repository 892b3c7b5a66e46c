#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/reflect/TypeRegistry.h"
#include "foundation/persistence/ISlotSerializer.h"
#include "foundation/persistence/SlotCipher.h"

namespace bw {

// The two forms of a slot file, told apart by the first byte: "{" begins indented UTF-8 JSON; 0x5D begins a
// BSON document encrypted with AES-128-CBC and zero padding (SlotCipher). Both hold the same tree: "#"
// with the version and the slot's saved members. Date-times are round-trip text in JSON (their kind is
// kept) and BSON UTC date-times in the encrypted form (read back as UTC). A null member in a file is
// skipped, a member the slot lacks is ignored, a member the file lacks keeps its value.
//
// A slot that cannot be written fails again on every save pass until it changes: its failure is reported
// once, again only when the failure differs, and a line says when the slot can be written again.
class JsonSlotSerializer final : public ISlotSerializer {
public:
    static constexpr uint8_t signatureJson = 123;
    static constexpr uint8_t signatureEncryptedBson = 0x5D;

    JsonSlotSerializer(std::string_view securityText, const SlotCipher::Block& initializationVector,
                       const engine::TypeRegistry& types = engine::TypeRegistry::Shared());

    bool PreferSecure() const { return preferSecure; }
    void SetPreferSecure(bool secure) override { preferSecure = secure; }

    void Serialize(Slot& slot, std::string& destination, std::optional<bool> secure = {}) override;
    // The encrypted form is left unencrypted; the step returned encrypts it.
    Finish SerializeUnfinished(Slot& slot, std::string& destination) override;
    bool Deserialize(std::string_view source, Slot& slot, bool throwOnError) override;

private:
    // Reports a failure to write the slot (once while it fails alike) and passes it on.
    void WriteReported(Slot& slot, std::string& destination, bool secure, bool encrypt);
    void Write(Slot& slot, std::string& destination, bool secure, bool encrypt);
    void Read(std::string_view source, Slot& slot) const;

    // Shared with the encryption steps handed out, which may outlive the serializer.
    std::shared_ptr<const SlotCipher> cipher;
    // The failure reported last for each slot that cannot be written ("TypeName:Name"), until it is written.
    std::map<std::string, std::string, std::less<>> failedWrites;
    const engine::TypeRegistry& types;
    bool preferSecure = false;
    // The encrypted form is built here and swapped with the destination: the destination keeps what it
    // held until a slot is written whole, and its memory is used again for the next one.
    std::string scratch;
};

}  // namespace bw
