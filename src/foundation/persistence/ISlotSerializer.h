#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace bw {

class Slot;

// Writes a slot into the bytes of a slot file and fills a slot from them.
class ISlotSerializer {
public:
    virtual ~ISlotSerializer() = default;

    // The form written when a call does not choose: true means encrypted.
    virtual void SetPreferSecure(bool secure) = 0;
    // Replaces `destination` with the slot's file content. A failure is logged (once for a slot that fails
    // the same way again) and then passed on, so that a failed write never replaces a good file.
    virtual void Serialize(Slot& slot, std::string& destination, std::optional<bool> secure = {}) = 0;

    // The last step of a file's content that needs nothing but its bytes (the encryption of the encrypted
    // form): it may run on any thread, also after the serializer is gone.
    using Finish = std::function<void(std::string&)>;
    // As Serialize in the preferred form, without that step: `destination` holds the file's content once
    // the returned step (none for a form without one) has run over it. A writer thread takes that work
    // off the thread that owns the slots.
    virtual Finish SerializeUnfinished(Slot& slot, std::string& destination) = 0;
    // Fills `slot` from a file's content and runs its after-load hook. A failure is logged, and then
    // passed on when `throwOnError`, else reported as false.
    virtual bool Deserialize(std::string_view source, Slot& slot, bool throwOnError) = 0;
};

}  // namespace bw
