#pragma once

#include <string>

namespace bw::engine {
class UiNode;
class UiRoot;
}  // namespace bw::engine

namespace bw::platform {

// A banner as the player sees it: a strip of the screen's full width at its top or bottom edge.
class AdBanner {
public:
    static constexpr int SortingOrder = 1500;

    AdBanner(engine::UiRoot& ui, const std::string& network, bool atBottom, float height);
    ~AdBanner();
    AdBanner(const AdBanner&) = delete;
    AdBanner& operator=(const AdBanner&) = delete;

private:
    engine::UiNode* root;
};

}  // namespace bw::platform
