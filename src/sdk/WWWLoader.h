#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/HttpRequest.h"
#include "engine/net/RequestHandle.h"
#include "foundation/SingletonBehaviour.h"
#include "sdk/WWWLoaderResult.h"

namespace bw {

// The SDK's HTTP requests, run by one scene object "WWWLoader" that survives scene loads, over the HTTP
// client its world provides. Requests run concurrently; each callback runs once on the main thread, in
// the frame its request ends. A network error or an HTTP error status is a Fail with the error text. The
// loader never retries; requests still under way end unanswered with the loader.
class WWWLoader : public SingletonBehaviour<WWWLoader> {
public:
    using Callback = std::function<void(const WWWLoaderResult&)>;

    // A POST of `form` when one is given, else a GET of `link`. Returns at once.
    static void Load(const std::string& link, float timeout, Callback callback,
                     std::optional<engine::HttpRequest::FormFields> form = std::nullopt);

    // The request's time-out: whole seconds, the fraction dropped; a time-out below 1 s is kept as it
    // is (dropping it would leave no time-out at all); 0 for none.
    static double TimeoutSeconds(float timeout);

protected:
    void Update() override;

private:
    void Start(engine::HttpRequest request, Callback callback);

    uint64_t nextId = 1;
    std::map<uint64_t, engine::RequestHandle> requests;
    // Requests that could not be sent, answered in the next update so no callback runs inside Load.
    std::vector<std::pair<Callback, WWWLoaderResult>> refused;
};

}  // namespace bw
