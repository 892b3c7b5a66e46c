/*
 * Ties a request to its handle: a move passes the id on and leaves 0 behind, so the moved-from
 * handle's Cancel does nothing.
 */
#include "engine/net/RequestHandle.h"

#include <utility>

#include "engine/net/HttpClientCore.h"

namespace bw::engine {

RequestHandle::RequestHandle(RequestHandle&& other) noexcept
    : core(std::move(other.core)), id(std::exchange(other.id, 0)) {}

RequestHandle& RequestHandle::operator=(RequestHandle&& other) noexcept {
    if (this != &other) {
        // The old request is cancelled before its id is overwritten, as this handle could not
        // reach it afterwards.
        Cancel();
        core = std::move(other.core);
        id = std::exchange(other.id, 0);
    }
    return *this;
}

bool RequestHandle::IsPending() const {
    const auto client = core.lock();
    return client && id != 0 && client->IsPending(id);
}

void RequestHandle::Cancel() {
    if (id == 0) return;
    if (const auto client = core.lock()) client->Cancel(id);
    core.reset();
    id = 0;
}

}  // namespace bw::engine
