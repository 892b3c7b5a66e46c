/*
 * Shows or hides its own object by comparing a given level with a configured one.
 */
#include "scene/ModuleLevelView.h"

#include "engine/objects/SceneObject.h"
#include "engine/reflect/NamedEnumField.h"

namespace bw {

// The given level is the left operand: with level at 3, Less shows the object at 1 and 2 and hides
// it at 3, while GreaterOrEquals does the reverse. Nothing here watches the level, so the caller
// has to apply each change.
void ModuleLevelView::ApplyLevel(int32_t levelToShow) {
    switch (show) {
        case Relation::Less:
            return Object().SetActive(levelToShow < level);
        case Relation::LessOrEquals:
            return Object().SetActive(levelToShow <= level);
        case Relation::Equals:
            return Object().SetActive(levelToShow == level);
        case Relation::GreaterOrEquals:
            return Object().SetActive(levelToShow >= level);
        case Relation::Greater:
            return Object().SetActive(levelToShow > level);
    }
}

void ModuleLevelView::Fields(engine::FieldVisitor& v) {
    engine::VisitNamedEnum(v, "show", show,
                           {{"Less", Relation::Less},
                            {"LessOrEquals", Relation::LessOrEquals},
                            {"Equals", Relation::Equals},
                            {"GreaterOrEquals", Relation::GreaterOrEquals},
                            {"Greater", Relation::Greater}});
    v("level", level);
}

}  // namespace bw
