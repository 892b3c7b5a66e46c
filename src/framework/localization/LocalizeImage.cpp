/*
 * Keeps languages and sprites in two parallel lists, where equal positions belong together, and
 * shows the sprite found at the current language's position. Edits to the lists do not redraw; the
 * image changes only in UpdateImage, which runs on enabling and on each language change while
 * enabled.
 */
#include "framework/localization/LocalizeImage.h"

#include <algorithm>

#include "engine/ui/UiNode.h"
#include "framework/localization/Localizator.h"

namespace bw {

int LocalizeImage::HasTranslations(SystemLanguage language) const {
    const auto found = std::find(mLanguagesInternal.begin(), mLanguagesInternal.end(), language);
    return found == mLanguagesInternal.end() ? -1 : static_cast<int>(found - mLanguagesInternal.begin());
}

void LocalizeImage::AddLanguage() {
    if (HasTranslations(SystemLanguage::Russian) < 0) {
        AddLanguage(SystemLanguage::Russian, {});
        return;
    }
    const std::vector<SystemLanguage> missing = GetNotLocalizedLanguages();
    if (!missing.empty()) AddLanguage(missing.front(), {});
}

// Does not look for an existing entry. A second entry for a language is stored, but lookups stop
// at the first one.
void LocalizeImage::AddLanguage(SystemLanguage language, engine::Sprite sprite) {
    mLanguagesInternal.push_back(language);
    mSpritesInternal.push_back(std::move(sprite));
}

void LocalizeImage::RemoveLanguage(SystemLanguage language) {
    // Goes from the back, so erasing entry i shifts only entries already visited, and duplicates
    // are all found.
    for (size_t i = mLanguagesInternal.size(); i-- > 0;) {
        if (mLanguagesInternal[i] != language) continue;
        mLanguagesInternal.erase(mLanguagesInternal.begin() + static_cast<std::ptrdiff_t>(i));
        if (i < mSpritesInternal.size())
            mSpritesInternal.erase(mSpritesInternal.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

std::vector<SystemLanguage> LocalizeImage::GetNotLocalizedLanguages() const {
    std::vector<SystemLanguage> missing;
    for (int value = 0; value < SystemLanguageCount; ++value) {
        const auto language = static_cast<SystemLanguage>(value);
        if (HasTranslations(language) < 0) missing.push_back(language);
    }
    return missing;
}

void LocalizeImage::UpdateImage() {
    // The component is looked up until one is found, then the pointer is reused.
    if (!mImage) mImage = Node().GetComponent<engine::Image>();
    if (!mImage) return;
    const int i = HasTranslations(Localizator::Language());
    mImage->sprite =
        i < 0 || static_cast<size_t>(i) >= mSpritesInternal.size() ? mDefaultSprite : mSpritesInternal[i];
}

void LocalizeImage::OnEnable() {
    // Changes made while disabled are missed, hence the direct update after subscribing.
    updateOnLanguageChanged = Localizator::OnLanguageChanged().Subscribe([this] { UpdateImage(); });
    UpdateImage();
}

void LocalizeImage::OnDisable() {
    updateOnLanguageChanged.Reset();
}

}  // namespace bw
