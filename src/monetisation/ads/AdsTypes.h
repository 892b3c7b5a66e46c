#pragma once

namespace bw {

namespace engine {
class TypeRegistry;
}

// The content kinds of the ads: the trader of the currency "Ads" and the placement component.
class AdsTypes {
public:
    static void Register(engine::TypeRegistry& registry);
};

}  // namespace bw
