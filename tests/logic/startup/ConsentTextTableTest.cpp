/*
 * Checks the consent texts in the content folder, first in the table and then on the dialog.
 * ShippedTexts loads the localization tables into a localizer session, and a ConsentTextTable
 * picks one language out of the consent table. The table test compares exact texts and goes
 * through thirteen languages and ten codes. The dialog test provides such a table as the world's
 * IConsentTexts service, shows the dialog and reads its labels through the UI driver.
 */
#include "TestPaths.h"
#include "logic/startup/ConsentTextTable.h"

#include <gtest/gtest.h>

#include "engine/io/Resources.h"
#include "framework/localization/LocalizationTableLoader.h"
#include "sdk/consent/ConsentDialogFixture.h"
#include "support/LocalizationFixture.h"

namespace bw {
namespace {

// The shipped tables in a localizator session, as the game loads them.
struct ShippedTexts {
    test::LocalizationFixture localization;
    ShippedTexts() {
        localization.Start(LocalizationTableLoader::LoadAll(engine::Resources(BW_CONTENT_DIR), nullptr));
    }
    // Gives a plain pointer that shares no ownership, or null if the session has no such table.
    const LocalizationTable* Consent() const {
        return Localizator::TryGetTable(ConsentTextTable::TableName).get();
    }
};

TEST(ConsentTextTable, ThirteenLanguagesCarryAllTenTextsWithTheirLinksColoured) {
    ShippedTexts texts;
    // A ConsentTextTable accepts a null table and then finds nothing, so a missing table is
    // reported here and not as many missing texts.
    ASSERT_NE(texts.Consent(), nullptr);
    // One entry for each of the ten codes. Adjacent literals join into one string, so the breaks
    // inside a sentence are not part of the text.
    const std::pair<MessageCode, const char*> russian[] = {
        {MessageCode::ConsentNotice, "Использование данных"},
        {MessageCode::IfYouWantToSee,
         "Если Вы согласны получать персонализированную рекламу, то разрешите нашим партнерам получать "
         "данные о "
         "вашем устройстве."},
        {MessageCode::CheckOut,
         "Ознакомьтесь с <color=#3284FF>политикой конфиденциальности</color>, чтобы узнать о том, какие "
         "данные мы "
         "собираем."},
        {MessageCode::Allow, "Разрешить"},
        {MessageCode::Deny, "Запретить"},
        {MessageCode::TapToDeny, "Нажмите, чтобы запретить"},
        {MessageCode::PrivacyPolicy, "<color=#3284FF>Политика конфиденциальности</color>"},
        {MessageCode::PleaseRead, "Пожалуйста, ознакомьтесь и примите"},
        {MessageCode::Accept, "Принять"},
        {MessageCode::TermsOfService, "<color=#3284FF>Условия использования</color>"},
    };
    const ConsentTextTable inRussian(texts.Consent(), SystemLanguage::Russian);
    // Find gives an optional text; a missing one compares unequal and fails the check without
    // being dereferenced.
    for (const auto& [code, text] : russian) EXPECT_EQ(inRussian.Find(code), text);

    const ConsentTextTable inGerman(texts.Consent(), SystemLanguage::German);
    EXPECT_EQ(inGerman.Find(MessageCode::Allow), "Ermöglichen");
    EXPECT_EQ(inGerman.Find(MessageCode::Deny), "Verweigern");
    EXPECT_EQ(inGerman.Find(MessageCode::Accept), "Akzeptieren");

    for (SystemLanguage language :
         {SystemLanguage::Russian, SystemLanguage::French, SystemLanguage::Polish, SystemLanguage::German,
          SystemLanguage::Spanish, SystemLanguage::Italian, SystemLanguage::Portuguese,
          SystemLanguage::Romanian, SystemLanguage::Hungarian, SystemLanguage::Czech, SystemLanguage::Dutch,
          SystemLanguage::Danish, SystemLanguage::Swedish}) {
        // The checks below print only a code's name or a text, so the trace adds the language to a
        // failure.
        SCOPED_TRACE(NameOf(language));
        const ConsentTextTable table(texts.Consent(), language);
        // The index is cast to MessageCode, so the codes must run from 0 without gaps, in the
        // order of MessageCodeNames.
        for (size_t code = 0; code < MessageCodeNames.size(); ++code) {
            const auto text = table.Find(static_cast<MessageCode>(code));
            ASSERT_TRUE(text) << MessageCodeNames[code];
            // These two texts are links as a whole, so the colour tags must enclose them. CheckOut
            // has its link within a sentence, so there it is enough that the opening tag occurs
            // somewhere.
            const bool link =
                code == size_t(MessageCode::PrivacyPolicy) || code == size_t(MessageCode::TermsOfService);
            if (link) {
                EXPECT_TRUE(text->starts_with("<color=#3284FF>") && text->ends_with("</color>")) << *text;
            }
            if (code == size_t(MessageCode::CheckOut)) {
                EXPECT_NE(text->find("<color=#3284FF>"), std::string::npos);
            }
        }
    }
    // Languages outside the table keep the template's texts.
    EXPECT_FALSE(ConsentTextTable(texts.Consent(), SystemLanguage::English).Find(MessageCode::Allow));
    EXPECT_FALSE(ConsentTextTable(texts.Consent(), SystemLanguage::Japanese).Find(MessageCode::Allow));
    // Without a table even a covered language has no text, and the caller falls back in the same
    // way.
    EXPECT_FALSE(ConsentTextTable(nullptr, SystemLanguage::Russian).Find(MessageCode::Allow));
}

class ConsentDialogTexts : public test::ConsentDialogFixture {
protected:
    ShippedTexts texts;
};

TEST_F(ConsentDialogTexts, TheDialogSpeaksTheDevicesLanguageAndUppercasesWhereItsTemplateSaysSo) {
    ConsentTextTable russian(texts.Consent(), SystemLanguage::Russian);
    // The table is declared before its registration, so it is still alive when the registration
    // ends.
    auto provided = world.Services().Provide<IConsentTexts>(russian);
    KorvenitConsentDialog::Instance()->ShowOnlyPrivacyDialog([] {});
    // The labels are read after a UI update that advances no time.
    ui.Update(0);
    EXPECT_EQ(driver.ReadText("Header"), "Пожалуйста, ознакомьтесь и примите");
    // The table's text is wrapped in colour tags, but the driver reads only the visible words.
    EXPECT_EQ(driver.ReadText("PolicyButtonLabel"), "Политика конфиденциальности");
    // The template says "ACCEPT" and asks for upper case: the looked-up text is upper-cased.
    EXPECT_EQ(driver.ReadText("AcceptButtonLabel"), "ПРИНЯТЬ");
    // The dialog is accepted before the same instance is asked to show itself again below.
    ASSERT_TRUE(driver.Click("AcceptButton"));
    Step();

    // An English device keeps the authored texts.
    provided.Reset();
    ConsentTextTable english(texts.Consent(), SystemLanguage::English);
    auto englishProvided = world.Services().Provide<IConsentTexts>(english);
    KorvenitConsentDialog::Instance()->ShowOnlyPrivacyDialog([] {});
    ui.Update(0);
    // The English table finds no text for any code, so both labels keep what the template holds.
    EXPECT_EQ(driver.ReadText("Header"), "Please read and accept");
    EXPECT_EQ(driver.ReadText("AcceptButtonLabel"), "ACCEPT");
}

}  // namespace
}  // namespace bw
