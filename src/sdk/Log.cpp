/*
 * Cuts an over-long message on a code point boundary: the limit counts code points, the cut counts
 * bytes.
 */
#include "sdk/Log.h"

#include "engine/text/Utf8.h"

namespace bw {

std::string Log::GetTruncatedMessage() const {
    if (engine::Utf8::CodePointCount(message) <= MaxMessageLength) return message;
    size_t offset = 0;
    for (size_t i = 0; i < MaxMessageLength; ++i) engine::Utf8::Next(message, offset);
    return message.substr(0, offset);
}

}  // namespace bw
