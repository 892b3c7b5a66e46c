/*
 * Keeps the number given by SetLevelOrder and writes it into the title as the argument of a
 * localized format.
 */
#include "ui/minigame/FakeLevelInfoPanel.h"

#include "engine/objects/HandleField.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/UiText.h"
#include "ui/clinic/ClinicTexts.h"

namespace bw::minigame {

void FakeLevelInfoPanel::Fields(engine::FieldVisitor& v) {
    v("title", title);
    v("levelNumberKey", levelNumberKey);
}

void FakeLevelInfoPanel::SetLevelOrder(int32_t value) {
    order = value;
    ClinicTexts::Localize(title.Get(), levelNumberKey, {engine::FormatArg(value)});
}

}  // namespace bw::minigame
