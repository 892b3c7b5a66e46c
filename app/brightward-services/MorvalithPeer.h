#pragma once

#include <mutex>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace bw::services {

// The maker's analytics service as its clients meet it: each posted event must carry every field in the
// protocol's order and a hash that matches its upload time and id. An event posted again (a client that
// ended before it heard the answer) is accepted and counted as a duplicate. Shared by every request
// thread.
class MorvalithPeer {
public:
    struct Verdict {
        bool accepted = false;
        std::string reason;  // why it was refused
        nlohmann::ordered_json event;
    };

    // The verdict on one post of the form fields "event" and "hash".
    Verdict Judge(const std::string& eventText, const std::string& hash);
    // {"accepted":N,"duplicates":N,"rejected":N}
    nlohmann::ordered_json Counts() const;
    void Clear();

    // The lower-case hexadecimal SHA-256 of the upload time's digits, the salt and the id.
    static std::string ExpectedHash(long long uploadTime, const std::string& euid);

private:
    mutable std::mutex mutex;
    std::set<std::string> seen;
    int accepted = 0;
    int duplicates = 0;
    int rejected = 0;
};

}  // namespace bw::services
