#pragma once

#include <string>

#include "engine/objects/Handle.h"
#include "engine/render/Color.h"

namespace bw {

class CommonProfileInfo;
class IProfileAvailability;
class LocalizeText;
class UiLocalizeText;

namespace engine {
class SceneObject;
class UiImage;
class UiImageEffect;
class UiText;
}  // namespace engine

// The small writes the profile widgets share; each does nothing for a part the template left out.
namespace ProfileWidgets {

// The name a profile shows before its module is built.
inline constexpr const char* UnknownProfileKey = "???";

void Show(const engine::Handle<engine::SceneObject>& object, bool shown);
// The text of a localized label; none without the label or its text.
LocalizeText* TextOf(const engine::Handle<UiLocalizeText>& handle);
void SetSprite(const engine::Handle<engine::UiImage>& handle, const std::string& sprite);
void Write(const engine::Handle<engine::UiText>& label, const std::string& text);
void Paint(const engine::Handle<engine::UiText>& label, engine::Color color);
// Both factors of a dimming effect: 1 dimmed, 0 plain.
void Dim(engine::UiImageEffect* effect, float factor);
void SetEffectFactor(engine::UiImageEffect* effect, float factor);
void SetColorFactor(engine::UiImageEffect* effect, float factor);
// The profile's name and description once its module is built; before that the unknown name and what the
// availability waits for.
void WriteProfileTexts(const CommonProfileInfo& info, bool built, const IProfileAvailability* availability,
                       LocalizeText* name, LocalizeText* description);

}  // namespace ProfileWidgets
}  // namespace bw
