/*
 * Checks asking a player for a review, from deciding whether to ask to the mail that carries the
 * answer. The fixture tests call StartOffers first, then drive the controller, the offer or the
 * screen, which share one controller instance and one set of preferences. Results are read back
 * from the outside: events kept by the SDK double, addresses collected by the browser double,
 * stored preferences and log lines. Mail addresses are taken apart again by two small helpers, so
 * a review can be compared with what was typed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "data/quests/QuestsInfo.h"
#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiInputField.h"
#include "logic/quests/QuestsController.h"
#include "sdk/DummyPlugin.h"
#include "sdk/KorvenitLocator.h"
#include "ui/controls/ButtonPlus.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/shop/ModalData.h"
#include "ui/shop/OffersFixture.h"
#include "ui/shop/feedback/FeedbackBehaviour.h"
#include "ui/shop/feedback/FeedbackController.h"
#include "ui/shop/feedback/FeedbackOffer.h"
#include "ui/shop/feedback/FeedbackUI.h"
#include "ui/shop/feedback/MailtoAddress.h"
#include "ui/widgets/UiLocalizeText.h"

namespace bw {
namespace {

// The SDK facade, keeping the events sent to a list of networks with their arguments.
class KeptReviews final : public DummyPlugin {
public:
    // One recorded call. Name, networks and arguments are held by value, so a test can inspect
    // them after the sender has returned.
    struct Sent {
        std::string name;
        std::vector<AnalyticsNetwork> networks;
        AnalyticsArgs args;
    };
    std::vector<Sent> sent;

    // Registration lasts exactly as long as the object, so an event sent while the fixture lives
    // lands in the list above and none reaches it after destruction.
    KeptReviews() { KorvenitLocator::Register(*this); }
    ~KeptReviews() override { KorvenitLocator::Unregister(*this); }
    void SendEvent(const std::string& name, const std::vector<AnalyticsNetwork>& networks,
                   const AnalyticsArgs& args) override {
        sent.push_back({name, networks, args});
    }
};

// The text of a percent-encoded value.
std::string Decode(const std::string& value) {
    std::string text;
    for (size_t i = 0; i < value.size(); ++i) {
        // An escape needs two characters after the percent sign, so a cut-off "a%2" is copied as
        // it stands. For "%26", stoi reads 26 in base 16 as 38, which is "&"; i then skips the two
        // digits and the loop steps past the sign. Digits that are not hexadecimal make stoi
        // throw, which fails the test.
        if (value[i] == '%' && i + 2 < value.size()) {
            text.push_back(static_cast<char>(std::stoi(value.substr(i + 1, 2), nullptr, 16)));
            i += 2;
        } else {
            text.push_back(value[i]);
        }
    }
    return text;
}

// The value of a mailto address's header; the address must hold every header once.
std::string Header(const std::string& address, const std::string& name) {
    const size_t start = address.find(name + "=");
    // A missing header gives "?", which differs from the empty string of a header that is present
    // without a value.
    if (start == std::string::npos) return "?";
    const size_t end = address.find('&', start);
    // The first raw "&" ends the value, since one inside a value travels as %26. In
    // "subject=ab&body=" the start is 0 and the end 10, so the length is 10 - 0 - 7 - 1 = 2,
    // giving "ab". The last header has no "&" after it and runs to the end of the address.
    return address.substr(start + name.size() + 1,
                          end == std::string::npos ? std::string::npos : end - start - name.size() - 1);
}

// A tab-separated table: the first row names the columns, each later row is a text's key and its
// English. The {0} in the rate-us description is filled in when shown; the screen test reads the
// result.
const char* const Texts =
    "key\tEnglish\nshop_price\t{0}\nfeedback_rateus_title\tLike it?\nfeedback_rateus_desc\tRate us on {0}\n"
    "feedback_review_title\tTell us\nfeedback_review_desc\tWhat to mend\nfeedback_finish_title\tThanks\n"
    "feedback_finish_desc\tRead soon\n";

// The first clinic's UI with the shipped offers, the feedback controller of the shipped template, the
// location's quests and an SDK that keeps the reviews.
class FeedbackTest : public test::OffersFixture {
protected:
    FeedbackTest() {
        // The base fixture's rows are copied before the member is replaced. The new function calls
        // the copy; calling locationRows itself would recurse without end.
        auto offersRows = locationRows;
        locationRows = [this, offersRows](engine::ContainerBuilder& builder, LocationController& location) {
            offersRows(builder, location);
            builder.RegisterInstance(quests);
            // Built by a factory because the controller needs the location's id and slot besides
            // what the container resolves. The location is captured by reference, so it has to be
            // alive when the factory runs.
            builder.Register<QuestsController>([&location](engine::Container& c) {
                return std::make_shared<QuestsController>(c.Resolve<QuestsInfo>(), location.Id(),
                                                          location.Slot(), c);
            });
        };
    }

    // Instance() also creates a controller when there is none, which the test of the day's block
    // relies on after destroying the first one.
    FeedbackController& Controller() { return *FeedbackController::Instance(); }
    FeedbackOffer& Offer() { return *world.FindComponent<FeedbackOffer>(false); }
    // Sets the archived count directly; no quest has to be played through.
    void ArchiveAQuest() { shown->Location().Slot().ArchivedQuestCount.SetValue(1); }
    bool OfferApplies() {
        const OfferInfo* offer = nullptr;
        return Offer().TryGet(offer);
    }
    // Shows the screen straight from the catalogue, past the offer's conditions, so no archived
    // quest is needed. Null means that the catalogue has no such entry or that no screen appeared
    // within two frames; callers assert on it.
    FeedbackUI* OpenScreen() {
        const ModalInfo* info = nullptr;
        if (!modalsInfo->TryGet(std::string_view("Feedback"), info)) return nullptr;
        Modals().Show(*info, {});
        frames.Frames(2);
        return world.FindComponent<FeedbackUI>(false);
    }
    // Compares by key instead of displayed text, so the checks don't depend on the wording in the
    // table.
    static std::string Key(const engine::Handle<UiLocalizeText>& text) { return text.Get()->Get()->ID(); }
    static bool Interactable(const engine::Handle<UiButtonPlus>& button) {
        return button.Get()->Get()->interactable;
    }
    // Searches all entries the log still holds, so counts add up over a test instead of starting
    // anew at each call.
    std::vector<std::string> Logged(const std::string& text) const {
        std::vector<std::string> lines;
        for (const engine::LogEntry& entry : log->Entries())
            if (entry.message.find(text) != std::string::npos) lines.push_back(entry.message);
        return lines;
    }

    QuestsInfo quests;
    // Being a member, it is registered before a test body runs StartOffers and is unregistered
    // before the base fixture is torn down.
    KeptReviews sdk;
};

TEST(MailtoAddress, Base64AndTheHeaderValuesKeepEveryCharacterOfTheReview) {
    // The lengths cover both kinds of padding and none: one byte left over gives "==", two give
    // "=", a full group of three gives nothing. The last row has bytes above 127, which go wrong
    // if they are sign-extended before shifting.
    const std::pair<const char*, const char*> base64[] = {{"", ""},
                                                          {"f", "Zg=="},
                                                          {"fo", "Zm8="},
                                                          {"foo", "Zm9v"},
                                                          {"foob", "Zm9vYg=="},
                                                          {"foobar", "Zm9vYmFy"},
                                                          {"\xFF\xFE", "//4="}};
    for (const auto& [bytes, text] : base64) EXPECT_EQ(MailtoAddress::Base64(bytes), text) << bytes;

    // A space becomes %20 and a literal plus %2B, so neither can be taken for the other.
    EXPECT_EQ(MailtoAddress::EncodeValue("a&b?c#d=e%f g+h"), "a%26b%3Fc%23d%3De%25f%20g%2Bh");
    // A lone line feed and a CRLF pair both come out as one %0D%0A; the carriage return already
    // there is not doubled.
    EXPECT_EQ(MailtoAddress::EncodeValue("one\ntwo\r\nthree"), "one%0D%0Atwo%0D%0Athree");
    EXPECT_EQ(MailtoAddress::EncodeValue("ё"), "%D1%91");

    // The review itself contains "&body=". Unencoded it would start a second header and cut the
    // text short; encoded, Header finds one body and decoding returns the review whole.
    const std::string review = "Cats & dogs? #1 = 100% fun&body=evil";
    const std::string address = MailtoAddress::Compose("help+game@clinic.example", "Feedback x", review);
    EXPECT_TRUE(address.starts_with("mailto:help+game@clinic.example?subject=Feedback%20x&body=")) << address;
    EXPECT_EQ(Decode(Header(address, "body")), review);
    // A question mark in the address part would begin the headers early, so it is escaped while
    // "@" stays. Empty values still keep their header names.
    EXPECT_EQ(MailtoAddress::Compose("a?b@c", "", ""), "mailto:a%3Fb@c?subject=&body=");
}

TEST_F(FeedbackTest, TheOfferNeedsAnArchivedQuestTheChoiceToBeAskedAndNoCooldown) {
    StartOffers(Texts);
    // Clearing the cooldown leaves the missing quest as the reason for the refusal. The choice to
    // be asked needs no setup: the offer applies as soon as a quest is archived.
    Controller().SetIsCooldown(false);
    EXPECT_FALSE(OfferApplies()) << "no quest archived yet";
    ArchiveAQuest();
    EXPECT_TRUE(OfferApplies());

    Controller().SetKeepShow(false);
    EXPECT_FALSE(OfferApplies());
    // The fallback passed here is 1, so reading 0 proves that the choice was written and not
    // merely defaulted.
    EXPECT_EQ(preferences.GetInt("Feedback::KeepShow", 1), 0);
    Controller().SetKeepShow(true);

    ModalData data = Offer().GetData();
    const ModalInfo* feedback = nullptr;
    ASSERT_TRUE(modalsInfo->TryGet(std::string_view("Feedback"), feedback));
    EXPECT_EQ(data.Info(), feedback);
    EXPECT_TRUE(data.Arg().empty());

    // The pipeline records the show once the screen has been hidden: the day's block starts then.
    Offer().SaveImpression();
    EXPECT_TRUE(Controller().IsCooldown());
    EXPECT_FALSE(OfferApplies());
    // The block lasts 86400 s, that is 24 hours; the 5 s margin allows for time passing between
    // the two clock readings.
    const double blocked = (Controller().BlockUntil() - engine::DateTime::UtcNow()).TotalSeconds();
    EXPECT_NEAR(blocked, 86400, 5);
}

TEST_F(FeedbackTest, TheDaysBlockOutlivesTheControllerAndTheStartupCooldownDoesNot) {
    StartOffers(Texts);
    Controller().SetIsCooldown(true);
    const std::string stored = preferences.GetString("Feedback::BlockUntil");
    EXPECT_FALSE(stored.empty());

    // A new run: a new controller from the template, over the same preferences.
    world.Destroy(Controller().Object());
    // The frame lets the destruction complete, so that the next Controller() call builds a new
    // instance.
    frames.Frame();
    ASSERT_FALSE(FeedbackController::IsInstanced());
    EXPECT_TRUE(Controller().IsCooldown()) << "the stored block holds";
    // IsCooldown() holds for either the stored block or the start-up timer. Moving the block to
    // the earliest date removes the first, so the answer now depends on the timer alone.
    Controller().SetBlockUntil(engine::DateTime::MinValue());
    EXPECT_FALSE(Controller().IsCooldown()) << "a fresh run has no start-up cooldown";

    // Sets off both cooldowns, and the next line lifts the stored one. What remains has run out
    // after 61 s of frames in steps of 0.5 s.
    Controller().SetIsCooldown(true);
    Controller().SetBlockUntil(engine::DateTime::MinValue());
    EXPECT_TRUE(Controller().IsCooldown()) << "the start-up cooldown of this run";
    frames.RunFor(61, 0.5);
    EXPECT_FALSE(Controller().IsCooldown());
}

TEST_F(FeedbackTest, TheCustomReviewIsSkippedUnlessForcedAndAMissingViewStartsNoCooldown) {
    StartOffers(Texts);
    FeedbackController& controller = Controller();
    std::vector<bool> shows;
    // Stands in for the view and notes the forced flag of each show, so the list's length is the
    // number of shows.
    controller.ShowReviewCustomAction = [&shows](const std::any&, bool forced) { shows.push_back(forced); };

    controller.SetKeepShow(false);
    controller.ShowReviewCustom(false);
    controller.ShowReviewNativeOrCustom();
    // Two lines, one from each call: the native-or-custom route respects the player's choice as
    // well.
    EXPECT_EQ(Logged("FeedbackController: show is skipped").size(), 2u);
    EXPECT_TRUE(shows.empty());
    // Forcing overrides the player's choice but still starts the cooldown, which then holds back
    // the unforced call below.
    controller.ShowReviewCustom(true);
    EXPECT_EQ(shows, std::vector<bool>{true});
    EXPECT_TRUE(controller.IsCooldown());

    controller.SetKeepShow(true);
    controller.ShowReviewCustom(false);
    EXPECT_EQ(Logged("FeedbackController: show is under cooldown").size(), 1u);
    EXPECT_EQ(shows.size(), 1u);

    // Neither a custom action nor a view of its own (the shipped controller has one).
    controller.SetIsCooldown(false);
    controller.ShowReviewCustomAction = nullptr;
    // With nothing left to show, the call logs an error and leaves the cooldown off, so a later
    // request is not blocked by a screen nobody saw.
    controller.reviewTemplate.clear();
    controller.ShowReviewCustom(false);
    EXPECT_EQ(Logged("the review template is missing and no custom action is set").size(), 1u);
    EXPECT_FALSE(controller.IsCooldown());

    // Starts as true, so that false afterwards shows the callback was really called.
    bool answered = true;
    controller.ShowReviewNative([&answered](bool success) { answered = success; });
    EXPECT_FALSE(answered) << "no native review dialog";
    controller.ShowReviewNative(nullptr);
}

TEST_F(FeedbackTest, AReviewIsSentWithTheLatestErrorsAndMailedWhole) {
    StartOffers(Texts);
    FeedbackController& controller = Controller();
    // The numbers below rest on this limit: of five errors the lines kept are 3, 4 and 5, oldest
    // first, and the warnings in between take up no place.
    ASSERT_EQ(controller.logMax, 3);
    for (int i = 1; i <= 5; ++i) {
        engine::Log::Error("failure " + std::to_string(i));
        engine::Log::Warning("not an error " + std::to_string(i));
    }
    const std::vector<std::string> lines = controller.ErrorLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0].starts_with("failure 3 "));
    EXPECT_TRUE(lines[2].starts_with("failure 5 "));

    // Forgets addresses opened earlier, so that the count of one below belongs to this review.
    browser.opened.clear();
    const std::string review = "Love it & hate the ads? #2\nReally";
    controller.SendReview(review);
    ASSERT_EQ(sdk.sent.size(), 1u);
    EXPECT_EQ(sdk.sent[0].name, "feedback");
    EXPECT_TRUE(sdk.sent[0].networks.empty());
    ASSERT_EQ(sdk.sent[0].args.size(), 3u);
    EXPECT_EQ(sdk.sent[0].args[0].first, "message");
    EXPECT_EQ(*sdk.sent[0].args[0].second.As<std::string>(), review);
    EXPECT_EQ(sdk.sent[0].args[1].first, "metadata");
    EXPECT_TRUE(sdk.sent[0].args[1].second.As<std::string>()->starts_with("CPU:"));
    EXPECT_EQ(sdk.sent[0].args[2].first, "log");
    // As gives a pointer that is null for another type, so the log must be a list of separate
    // strings, not one joined text.
    const auto* log = sdk.sent[0].args[2].second.As<JsonList>();
    ASSERT_TRUE(log);
    ASSERT_EQ(log->size(), 3u);
    EXPECT_TRUE((*log)[0].As<std::string>()->starts_with("failure 3"));

    ASSERT_EQ(browser.opened.size(), 1u);
    const std::string& mail = browser.opened[0];
    EXPECT_TRUE(mail.starts_with("mailto:" + controller.reviewEmail + "?subject=")) << mail;
    EXPECT_EQ(Decode(Header(mail, "subject")),
              "Feedback lane.brightward v" + FeedbackController::ApplicationVersion() + " (Linux)");
    const std::string body = Decode(Header(mail, "body"));
    const std::string marker = "\r\n\r\nDebug data:\r\n";  // line breaks travel as CRLF
    ASSERT_NE(body.find(marker), std::string::npos) << body;
    EXPECT_EQ(body.substr(0, body.find(marker)), "Love it & hate the ads? #2\r\nReally");
    // All that follows the marker is compared, so anything added to the mail after the encoded
    // device text would fail here.
    const std::string device = body.substr(body.find(marker) + marker.size());
    EXPECT_EQ(device, MailtoAddress::Base64(FeedbackController::DeviceText() + "Amplitude:\n"));

    // A blank address sends no mail, a blank event name no event; the rest still runs.
    controller.reviewEmail = "  ";
    controller.reviewAnalyticsEvent = "";
    controller.SendReview("again");
    EXPECT_EQ(browser.opened.size(), 1u);
    EXPECT_EQ(sdk.sent.size(), 1u);
}

TEST_F(FeedbackTest, TheScreenRatesOrTakesAReviewAndMovesAboveTheKeyboard) {
    StartOffers(Texts);
    FeedbackUI* ui = OpenScreen();
    ASSERT_TRUE(ui) << Errors();
    EXPECT_EQ(ui->CurrentMode(), FeedbackUI::Mode::RateUs);
    EXPECT_EQ(Key(ui->title), "feedback_rateus_title");
    EXPECT_EQ(Key(ui->description), "feedback_rateus_desc");
    EXPECT_EQ(screen.driver.ReadText("Description"), "Rate us on Google Play");

    browser.opened.clear();
    ASSERT_TRUE(Tap("YesButton"));
    EXPECT_EQ(browser.opened, std::vector<std::string>{"market://details?id=lane.brightward"});

    // The rating button left the screen open, so the same dialog can still switch to taking a
    // review.
    ASSERT_TRUE(Tap("NoButton"));
    EXPECT_EQ(ui->CurrentMode(), FeedbackUI::Mode::Review);
    EXPECT_EQ(Key(ui->title), "feedback_review_title");
    EXPECT_EQ(Key(ui->description), "feedback_review_desc");
    EXPECT_FALSE(Interactable(ui->reviewSubmit));

    ASSERT_TRUE(Tap("Field"));
    frames.RunFor(1, 0.1);
    // Kept by reference: the same panel is measured while editing and again after it. The second
    // of frames before each check gives it time to move.
    engine::UiNode& panel = ui->panel.Get()->Node();
    EXPECT_FLOAT_EQ(panel.Rect().pivot.y, 1.0f) << "the dialog stands at the top edge above the keyboard";
    EXPECT_FLOAT_EQ(panel.Rect().anchorMin.y, 1.0f);
    EXPECT_FLOAT_EQ(panel.Rect().anchorMax.y, 1.0f);
    screen.driver.Type("  \t ");
    EXPECT_FALSE(Interactable(ui->reviewSubmit)) << "blanks only";
    // Typing appends to the blanks already in the field. One visible character is enough to enable
    // sending, and the mail checked below still carries the leading blanks untrimmed.
    screen.driver.Type("Tom & Jerry");
    EXPECT_TRUE(Interactable(ui->reviewSubmit));

    screen.driver.Tap({225, 780});  // on the dim below the dialog: the editing ends
    frames.RunFor(1, 0.1);
    EXPECT_FLOAT_EQ(panel.Rect().pivot.y, 0.5f);

    browser.opened.clear();
    ASSERT_TRUE(Tap("SendButton"));
    ASSERT_EQ(browser.opened.size(), 1u);
    EXPECT_TRUE(Decode(Header(browser.opened[0], "body")).starts_with("  \t Tom & Jerry\r\n\r\nDebug data:"));
    EXPECT_EQ(ui->CurrentMode(), FeedbackUI::Mode::Finish);
    EXPECT_EQ(Key(ui->title), "feedback_finish_title");

    ASSERT_TRUE(Tap("OkButton"));
    frames.RunFor(1, 0.1);
    EXPECT_EQ(Names(), std::vector<std::string>{"HUD(0)"});
}

TEST_F(FeedbackTest, TheSettingsRateButtonOpensTheStorePageAndTheViewShowsTheStoredChoice) {
    StartOffers(Texts);
    FeedbackUI* ui = OpenScreen();
    ASSERT_TRUE(ui) << Errors();
    // Switches the open screen to the settings' variant before the tap; its button must lead to
    // the same store page as the ordinary rating.
    ui->SetStoreRate();
    browser.opened.clear();
    ASSERT_TRUE(Tap("YesButton"));
    EXPECT_EQ(browser.opened, std::vector<std::string>{"market://details?id=lane.brightward"});

    Controller().SetKeepShow(false);
    engine::SceneObject& view = world.CreateObject("View");
    auto& behaviour = view.AddComponent<FeedbackBehaviour>();
    std::vector<bool> initial;
    // Connected before the first frame, in which the new view reports the stored choice, and held
    // in a variable so that the connection stays alive until then.
    engine::Subscription kept =
        behaviour.keepShowInitial.Connect([&initial](bool show) { initial.push_back(show); });
    frames.Frame();
    EXPECT_EQ(initial, std::vector<bool>{false});
    // The other direction: a change made in the view reaches the controller.
    behaviour.KeepShow(true);
    EXPECT_TRUE(Controller().KeepShow());
    // Counted relative to the present number, since the scene may hold other such views; the
    // destruction shows after the next frame.
    const size_t views = world.FindComponents<FeedbackBehaviour>().size();
    behaviour.DestroySelf();
    frames.Frame();
    EXPECT_EQ(world.FindComponents<FeedbackBehaviour>().size(), views - 1);
}

}  // namespace
}  // namespace bw
