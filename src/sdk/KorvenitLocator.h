#pragma once

#include "sdk/IKorvenit.h"

namespace bw {

class UserPrivacy;

// Static access to the SDK facade and the consent state. The SDK object registers itself when it is
// created, which the first scene does before anything else asks; a facade asked for before that (or in
// scenes without the SDK object) is looked for in the loaded scenes, and failing that the locator hands
// out a facade that does nothing and never reports the SDK initialized, and logs an error: whoever keeps
// that facade will never see the SDK start. The do-nothing facade is not kept, so a later call finds the
// SDK object once it exists.
class KorvenitLocator {
public:
    static IKorvenit& getPlugin();
    static void Register(IKorvenit& plugin);
    static void Unregister(IKorvenit& plugin);

    // The one consent state of the run, created on first use.
    static UserPrivacy& UserPrivacyData();
};

}  // namespace bw
