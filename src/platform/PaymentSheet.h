#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Subscription.h"
#include "engine/render/Color.h"

namespace bw::engine {
class UiNode;
class UiRoot;
}  // namespace bw::engine

namespace bw::platform {

// A payment service's sheet over the window: a dimmed backdrop that takes every tap, a sheet with the
// product's text and a row of answer buttons. The stand-in services differ only in their look and answers.
class PaymentSheet {
public:
    static constexpr int SortingOrder = 2100;

    // Places are fractions of the window (the sheet) or of the sheet (the rest), y up.
    struct Look {
        std::string canvas;  // what the UI driver and the tests look for
        std::string prefix;  // of the sheet's nodes: "<prefix>Sheet", "<prefix>Product"
        glm::vec2 sheetMin;
        glm::vec2 sheetMax;
        engine::Color sheetColor;
        engine::Color buttonColor;
        int textSize = 22;
        float textBottom = 0.5f;
        glm::vec2 buttonsRow;  // the row's bottom and top
        float margin = 0;      // left of the first button and right of the last
        float gap = 0;         // between two buttons
    };
    struct Answer {
        std::string name;
        std::string label;
        std::function<void()> onClick;
    };

    PaymentSheet(engine::UiRoot& ui, const Look& look, const std::string& text, std::vector<Answer> answers);
    ~PaymentSheet();
    PaymentSheet(const PaymentSheet&) = delete;
    PaymentSheet& operator=(const PaymentSheet&) = delete;

private:
    engine::UiNode* root;
    std::vector<engine::Subscription> clicks;
};

}  // namespace bw::platform
