#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "data/params/LinkedParamPurpose.h"
#include "data/params/ParamBehaviour.h"
#include "data/params/ParamCharge.h"
#include "data/params/ParamFormat.h"
#include "data/params/ParamId.h"
#include "data/params/ParamsContainerId.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/render/Color.h"
#include "engine/render/ColorField.h"
#include "framework/infos/Info.h"
#include "framework/math/DoubleRange.h"

namespace bw {

// The configuration of one param: its range, how multipliers scale it, how its values are shown, its
// live form, where it is saved and the params that serve it. Read-only once its table is built.
class ParamInfo : public Info<const ParamId*> {
public:
    // A param that serves this one (in links) or that links to this one (in backlinks).
    struct LinkedParam {
        LinkedParamPurpose purpose = LinkedParamPurpose::Capacity;
        const ParamId* param = nullptr;

        void Fields(engine::FieldVisitor& v) {
            v("purpose", purpose);
            v("param", param);
        }
    };

    ParamInfo() = default;
    explicit ParamInfo(const ParamId* id) : Info(id) {}

    // Allowed values, bounds included.
    const DoubleRange& Range() const { return range; }
    // The name of the icon's sprite; empty for none.
    const std::string& Icon() const { return icon; }
    const engine::Color& IconColor() const { return iconColor; }
    const engine::Color& AdditionalColor() const { return additionalColor; }
    ParamCharge Charge() const { return charge; }
    ParamFormat Format() const { return format; }
    int32_t Precision() const { return precision; }
    double GroupedMinValue() const { return groupedMinValue; }
    ParamBehaviour Behaviour() const { return behaviour; }
    const std::vector<LinkedParam>& Links() const { return links; }
    const std::vector<LinkedParam>& Backlinks() const { return backlinks; }

    // Whether values of the param are saved in owners of that kind.
    bool IsPersistent(const ParamsContainerId* container) const;
    // The param of the first link of that purpose; false (and none) without one.
    bool TryGet(LinkedParamPurpose purpose, const ParamId*& param) const;
    // The first param that links to this one with that purpose; false (and none) without one.
    bool TryGetInverse(LinkedParamPurpose purpose, const ParamId*& param) const;

    // The value as the player reads it, by Format(); `extendedFormat` lets compact durations take two units.
    std::string FormatValue(double value, bool extendedFormat) const;
    // "<sprite color=#RRGGBB name=…>", or ">_<" without an icon.
    std::string GetIcon() const;
    std::string GetIcon(const engine::Color& color) const;
    // The icon, a space and the text (or the formatted value).
    std::string FormatLabel(std::string_view text) const;
    std::string FormatLabel(std::string_view text, const engine::Color& color) const;
    std::string FormatLabel(double value) const;
    std::string FormatLabel(double value, const engine::Color& color) const;

    // A number in the general form ("G") or another standard form of the invariant culture, thousands
    // separated by a single space: the number format that every param text shares.
    static std::string UniversalFormat(double value, std::string_view format = "G");

    void Fields(engine::FieldVisitor& v);

    // For records made in code; the table's own records come from its asset.
    void SetRange(DoubleRange value) { range = value; }
    void SetIcon(std::string name, engine::Color color) {
        icon = std::move(name);
        iconColor = color;
    }
    void SetCharge(ParamCharge value) { charge = value; }
    void SetFormat(ParamFormat value, int32_t decimals = 0) {
        format = value;
        precision = decimals;
    }
    void AddLink(LinkedParamPurpose purpose, const ParamId* param) { links.push_back({purpose, param}); }

private:
    friend class ParamsInfo;

    std::string FormatDuration(double seconds, bool twoUnitsWhenPartial, bool minutesTakeSeconds) const;

    DoubleRange range{-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    std::string icon;
    engine::Color iconColor = engine::Color::White();
    engine::Color additionalColor = engine::Color::White();
    ParamCharge charge = ParamCharge::Neutral;
    ParamFormat format = ParamFormat::Precision;
    int32_t precision = 0;
    std::vector<const ParamsContainerId*> persistentContainers;
    double groupedMinValue = 10000;
    ParamBehaviour behaviour = ParamBehaviour::Accumulator;
    std::vector<LinkedParam> links;
    // Built by the table when it is enabled; not saved.
    std::vector<LinkedParam> backlinks;
};

}  // namespace bw
