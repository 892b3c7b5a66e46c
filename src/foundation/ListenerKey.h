#pragma once

namespace bw {

// Who a listener belongs to and which of its functions it is. Functions cannot be compared, so removal
// matches this pair instead. The default key has no target: it belongs to an anonymous listener, which no
// removal matches.
struct ListenerKey {
    const void* target = nullptr;
    const void* function = nullptr;

    // The key of `target`'s function `Function` (a member function pointer or any other constant).
    template <auto Function>
    static ListenerKey Of(const void* target) {
        return {target, &functionTag<Function>};
    }

    bool IsAnonymous() const { return target == nullptr; }
    bool operator==(const ListenerKey&) const = default;

private:
    // One address per function, the same in every translation unit.
    template <auto Function>
    static inline const char functionTag = 0;
};

}  // namespace bw
