#pragma once

namespace bw {

// Something that is initialized once with the instances of up to five singleton services, in type order.
template <class... Ts>
class IInit {
    static_assert(sizeof...(Ts) >= 1 && sizeof...(Ts) <= 5, "one to five dependencies");

public:
    virtual ~IInit() = default;
    virtual void Init(Ts&... instances) = 0;
};

}  // namespace bw
