/*
 * Sends the SDK's HTTP requests through the one loader object and turns each reply into a success
 * or failure result. Load finds the loader and Start hands the request to the HTTP client, keeping
 * its handle in a map until the reply. Without a client, the failure waits in a list that Update
 * empties.
 */
#include "sdk/WWWLoader.h"

#include <cmath>
#include <utility>

#include "engine/net/HttpClient.h"

namespace bw {

double WWWLoader::TimeoutSeconds(float timeout) {
    // Written as a negated comparison so that NaN also gives 0. Otherwise 2.9 gives 2 and 0.5
    // stays 0.5.
    if (!(timeout > 0) || !std::isfinite(timeout)) return 0;
    const double whole = std::floor(static_cast<double>(timeout));
    return whole >= 1 ? whole : static_cast<double>(timeout);
}

void WWWLoader::Load(const std::string& link, float timeout, Callback callback,
                     std::optional<engine::HttpRequest::FormFields> form) {
    WWWLoader* loader = Instance();
    if (!loader) {
        engine::Log::Error("No loader for " + link + ": no scene is running", "WWWLoader");
        return;
    }
    const double seconds = TimeoutSeconds(timeout);
    loader->Start(form ? engine::HttpRequest::PostForm(link, std::move(*form), seconds)
                       : engine::HttpRequest::Get(link, seconds),
                  std::move(callback));
}

void WWWLoader::Start(engine::HttpRequest request, Callback callback) {
    auto* http = GetWorld().Services().Find<engine::HttpClient>();
    if (!http) {
        refused.emplace_back(std::move(callback), WWWLoaderResult{WWWLoaderResultStatus::Fail,
                                                                  "no HTTP client for " + request.url});
        return;
    }
    // The reply handler needs a key to its own handle before Send has returned that handle, hence
    // the id.
    const uint64_t id = nextId++;
    requests.emplace(id, http->Send(std::move(request), [this, id, callback = std::move(callback)](
                                                            const engine::HttpResponse& reply) {
        // The request is released first: the callback may start another.
        requests.erase(id);
        if (!callback) return;
        if (reply.IsSuccess()) {
            callback({WWWLoaderResultStatus::Success, reply.body});
        } else {
            callback({WWWLoaderResultStatus::Fail, reply.error});
        }
    }));
}

void WWWLoader::Update() {
    // The list is taken out first: a callback that calls Load and is refused again adds to the new
    // list, not the one being walked, and is answered an update later.
    auto due = std::move(refused);
    refused.clear();
    for (auto& [callback, result] : due) {
        if (callback) callback(result);
    }
}

}  // namespace bw
