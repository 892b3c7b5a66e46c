/*
 * Looks up the native SDK's bridge component on the SDK's scene object at load time and keeps a
 * handle to it.
 */
#include "sdk/ads/KorvenitAdsNetwork.h"

#include "engine/objects/SceneObject.h"
#include "sdk/IKorvenit.h"
#include "sdk/KorvenitAds.h"

namespace bw {

KorvenitAdsNetwork::KorvenitAdsNetwork(DummyNetwork& dummy, IKorvenit& sdk)
    : NetworkSingleton(&dummy), sdk(sdk) {}

void KorvenitAdsNetwork::OnBeginLoadInterstitial() {
    // A bridge once found is kept; after a miss, the next load looks again.
    if (bridge) return;
    engine::SceneObject* object = sdk.GetSceneObject();
    bridge = object ? object->GetComponent<KorvenitAds>() : nullptr;
}

}  // namespace bw
