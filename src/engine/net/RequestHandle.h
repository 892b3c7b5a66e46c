#pragma once

#include <cstdint>
#include <memory>

namespace bw::engine {

class HttpClientCore;

// The caller's hold on one HTTP request. Destroying the handle (or calling Cancel) cancels the request:
// its callback is dropped unrun, so no callback outlives the one who asked for it. Main thread only.
class [[nodiscard]] RequestHandle {
public:
    RequestHandle() = default;
    RequestHandle(std::weak_ptr<HttpClientCore> core, uint64_t id) : core(std::move(core)), id(id) {}
    RequestHandle(RequestHandle&& other) noexcept;
    RequestHandle& operator=(RequestHandle&& other) noexcept;
    RequestHandle(const RequestHandle&) = delete;
    RequestHandle& operator=(const RequestHandle&) = delete;
    ~RequestHandle() { Cancel(); }

    // Whether the callback is still to come.
    bool IsPending() const;
    void Cancel();

private:
    std::weak_ptr<HttpClientCore> core;
    uint64_t id = 0;
};

}  // namespace bw::engine
