#pragma once

#include "sdk/IKorvenit.h"

namespace bw {

// Static access to the SDK facade. The SDK object registers itself when it is created; until one has,
// the locator hands out a facade that does nothing and never reports the SDK initialized.
class KorvenitLocator {
public:
    static IKorvenit& getPlugin();
    static void Register(IKorvenit& plugin);
    static void Unregister(IKorvenit& plugin);
};

}  // namespace bw
