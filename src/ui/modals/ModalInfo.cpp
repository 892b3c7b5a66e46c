/*
 * Reads a screen's name and file from its template, with a fallback for an entry without one.
 */
#include "ui/modals/ModalInfo.h"

namespace bw {

std::string ModalInfo::Name() const {
    const engine::Template::Node* root = source ? source->Root() : nullptr;
    return root ? root->name : std::string();
}

std::string ModalInfo::ToString() const {
    return source ? source->File() : std::string("none");
}

}  // namespace bw
