#include "sdk/KorvenitLocator.h"

namespace bw {
namespace {

class DummyPlugin final : public IKorvenit {
public:
    Event<>& OnSdkInited() override { return sdkInited; }
    bool IsSdkInited() const override { return false; }

private:
    Event<> sdkInited;
};

IKorvenit* registered = nullptr;

}  // namespace

IKorvenit& KorvenitLocator::getPlugin() {
    static DummyPlugin dummy;
    return registered ? *registered : dummy;
}

void KorvenitLocator::Register(IKorvenit& plugin) {
    registered = &plugin;
}

void KorvenitLocator::Unregister(IKorvenit& plugin) {
    if (registered == &plugin) registered = nullptr;
}

}  // namespace bw
