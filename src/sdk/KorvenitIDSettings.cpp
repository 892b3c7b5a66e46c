/*
 * Reads the SDK id settings asset and names its one serialized field, with Load answering a usable
 * object in place of null.
 */
#include "sdk/KorvenitIDSettings.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/reflect/FieldVisitor.h"
#include "sdk/SettingsSDK.h"

namespace bw {

void KorvenitIDSettings::Fields(engine::FieldVisitor& v) {
    v("JsonString", JsonString);
}

std::shared_ptr<KorvenitIDSettings> KorvenitIDSettings::Load(engine::AssetDatabase& assets) {
    std::shared_ptr<KorvenitIDSettings> settings;
    // A missing asset is not requested at all, and a load that yields null ends in the same empty
    // settings.
    if (assets.Exists(SettingsSDK::PATH_ID_SETTINGS_ASSET))
        settings = assets.Load<KorvenitIDSettings>(SettingsSDK::PATH_ID_SETTINGS_ASSET);
    return settings ? settings : std::make_shared<KorvenitIDSettings>();
}

}  // namespace bw
