#pragma once

#include <string>
#include <string_view>

namespace bw {

// A "mailto:" address with a subject and a body (RFC 6068), and the Base64 form a review's debug data
// travels in. The review is the player's own text: every character that could end a header value ("&",
// "?", "#", "%", "=") is percent-encoded, so the whole text reaches the body.
class MailtoAddress {
public:
    static std::string Compose(std::string_view to, std::string_view subject, std::string_view body);
    // Every byte but the unreserved ones percent-encoded; a line break ("\n" or "\r\n") as "%0D%0A".
    static std::string EncodeValue(std::string_view value);
    // The standard alphabet, padded with "=".
    static std::string Base64(std::string_view bytes);
};

}  // namespace bw
