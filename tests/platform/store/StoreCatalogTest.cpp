/*
 * Checks how prices are parsed and how the product catalogue is read. Prices are kept as exact
 * decimals, so they are compared both as whole hundredths and as the text they print. The
 * catalogue tests read the shipped file, then write broken ones into a temporary content folder
 * and look at what was logged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "engine/io/Resources.h"
#include "engine/log/ScopedCapture.h"
#include "platform/store/ProductCatalog.h"
#include "platform/store/StoreTypes.h"
#include "support/TempFolder.h"

namespace bw::platform {
namespace {

TEST(StoreDecimal, PricesKeepTheirExactDecimalsAndHundredthsDropTheRest) {
    struct Case {
        const char* text;
        // Empty means the text must be refused; the shown text is then not looked at.
        std::optional<int64_t> hundredths;
        const char* shown;
    };
    // Hundredths are cut, not rounded: 0.999 gives 99, while its text keeps all three decimals. A
    // point needs digits after it, and signs and exponents are refused. The 19-digit number would
    // fit 64 bits by itself, but its hundredths would not.
    const std::vector<Case> cases = {
        {"149.99", 14999, "149.99"},
        {"1190", 119000, "1190"},
        {"0.999", 99, "0.999"},
        {"2.5", 250, "2.5"},
        {"0.05", 5, "0.05"},
        {"", std::nullopt, ""},
        {".", std::nullopt, ""},
        {"1.", std::nullopt, ""},
        {"-1", std::nullopt, ""},
        {"1e3", std::nullopt, ""},
        {"1.2.3", std::nullopt, ""},
        {"1.0000001", std::nullopt, ""},
        {"1234567890123456789", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        const auto value = Decimal::Parse(c.text);
        // Must stop the test on a mismatch, since the lines below read both values.
        ASSERT_EQ(value.has_value(), c.hundredths.has_value()) << c.text;
        if (!value) continue;
        EXPECT_EQ(value->Hundredths(), *c.hundredths) << c.text;
        EXPECT_EQ(value->ToString(), c.shown);
    }
}

TEST(StoreCatalog, TheShippedCatalogueReadsAndABadOneIsLoggedWithItsFile) {
    const auto shipped =
        ProductCatalog::Read(engine::Resources(BW_CONTENT_DIR), ProductCatalog::DefaultAsset);
    ASSERT_TRUE(shipped);
    const CatalogProduct* pack = shipped->Find("com.qz.idle.brightwardlane.starter_pack");
    // Asserted because the next lines follow the pointer.
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->type, ProductType::NonConsumable);
    EXPECT_GT(pack->applePriceTier, 0);
    struct Case {
        const char* json;
        const char* logged;
    };
    // Each file breaks one rule, and the log must name the field at fault. The price 1.99 is
    // refused for being a JSON number: prices have to be strings, as a binary fraction cannot hold
    // 1.99 exactly. The last file is cut off, so only its name can be expected.
    const std::vector<Case> cases = {
        {R"({"products": [{"id": "a", "type": "Durable", "prices": {"USD": "1"}}]})", "product a: \"type\""},
        {R"({"products": [{"id": "a", "type": "Consumable", "prices": {"USD": 1.99}}]})",
         "the price in \"USD\""},
        {R"({"products": [{"id": "a", "type": "Consumable"}]})", "\"prices\""},
        {R"({"products": [{"id": "s", "type": "Subscription", "prices": {"USD": "1"}, "periodDays": 0}]})",
         "\"periodDays\""},
        {R"({"items": []})", "a list \"products\""},
        {R"({"products": [)", "IAPProductCatalog.json"},
    };
    for (const auto& c : cases) {
        test::TempFolder content;
        // The catalogue is looked up under Resources in the content root, so the temporary root
        // needs the same layout.
        std::filesystem::create_directories(content / "Resources");
        std::ofstream(content / "Resources" / "IAPProductCatalog.json") << c.json;
        engine::ScopedCapture log;
        EXPECT_FALSE(ProductCatalog::Read(engine::Resources(content.Path()), ProductCatalog::DefaultAsset))
            << c.json;
        const auto entries = log->Entries();
        // One bad file gives exactly one log entry, and that entry must carry both the file name
        // and the cause.
        ASSERT_EQ(entries.size(), 1u) << c.json;
        EXPECT_NE(entries[0].message.find("IAPProductCatalog.json"), std::string::npos) << entries[0].message;
        EXPECT_NE(entries[0].message.find(c.logged), std::string::npos) << entries[0].message;
    }
}

}  // namespace
}  // namespace bw::platform
