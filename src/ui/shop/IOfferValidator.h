#pragma once

namespace bw {

class OfferInfo;
class ModalData;

// One automatic pop-up offer as the offer pipeline asks it: whether it may be shown now (with the remote
// record it stands for, also set as a rule when the answer is no), the screen to open with its arguments,
// and the record of a show, made once the shown screen has been hidden.
class IOfferValidator {
public:
    virtual ~IOfferValidator() = default;
    virtual bool TryGet(const OfferInfo*& offer) = 0;
    virtual ModalData GetData() = 0;
    virtual void SaveImpression() = 0;
};

}  // namespace bw
