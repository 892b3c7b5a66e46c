#pragma once

#include <vector>

#include "engine/core/Subscription.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiComponent.h"
#include "framework/localization/SystemLanguage.h"

namespace bw {

// Shows an image per language in the image of its node: entry i of the sprites for language i of the
// languages, the default sprite for every other language; updates on every language change while enabled.
class LocalizeImage : public engine::UiComponent {
public:
    const engine::Sprite& DefaultSprite() const { return mDefaultSprite; }
    void SetDefaultSprite(engine::Sprite sprite) { mDefaultSprite = std::move(sprite); }
    const std::vector<engine::Sprite>& Sprites() const { return mSpritesInternal; }
    const std::vector<SystemLanguage>& Languages() const { return mLanguagesInternal; }

    // The position of the language's entry, or -1.
    int HasTranslations(SystemLanguage language) const;
    // Adds Russian without an image when it has no entry, else the first language without one.
    void AddLanguage();
    void AddLanguage(SystemLanguage language, engine::Sprite sprite);
    // Removes every entry of the language.
    void RemoveLanguage(SystemLanguage language);
    // Every language without an entry, in value order.
    std::vector<SystemLanguage> GetNotLocalizedLanguages() const;

    // Shows the current language's image; nothing without an image component.
    void UpdateImage();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<SystemLanguage> mLanguagesInternal;
    std::vector<engine::Sprite> mSpritesInternal;
    engine::Sprite mDefaultSprite;
    engine::Image* mImage = nullptr;
    engine::Subscription updateOnLanguageChanged;
};

}  // namespace bw
