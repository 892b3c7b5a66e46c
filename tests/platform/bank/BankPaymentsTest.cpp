/*
 * Runs bank payments against a test payment server, with outcomes taken from a script file or from
 * clicks on the bank's form. A test writes the script if it needs one, starts the library with
 * init and then pays; frames run until the answer reaches a receiver object in the world. Init
 * reads the script, so it has to be written first. The answers are compared as text, and the
 * server's own list shows which payments reached it.
 */
#include "platform/bank/BankPayments.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/net/HttpClient.h"
#include "engine/objects/World.h"
#include "engine/render/NullRenderer.h"
#include "platform/ObjectMessages.h"
#include "support/FrameWait.h"
#include "support/LoopFixture.h"
#include "support/MainThreadWait.h"
#include "support/TempFolder.h"
#include "support/TestScreen.h"
#include "support/TestServices.h"

namespace bw::platform {
namespace {

// Thirteen digits, the accepted form; the refused ones have 12 or 14 characters, or a letter.
const std::string Terminal = "1234567890123";
// 392 characters ending in one padding sign. The refused keys are one character short, hold a sign
// outside the alphabet, or keep the length but end in three padding signs.
const std::string PublicKey = std::string(388, 'A') + "IDA=";

// The object the bank's answers go to.
struct Answers final : engine::Component, IObjectMessageReceiver {
    std::vector<std::string> got;
    bool OnObjectMessage(const std::string& operation, const std::string& argument) override {
        got.push_back(operation + " " + argument);
        return true;
    }
};

class BankPaymentsTest : public testing::Test {
protected:
    // Replaces any earlier script, so a test can try several in turn before the library starts.
    void Script(const std::string& json) {
        std::filesystem::create_directories(folder / "bank");
        std::ofstream(folder / "bank" / BankScript::FileName) << json;
    }
    // Buys and runs frames until the answer has arrived.
    std::string Pay(const std::string& order, const std::function<void()>& whileWaiting = {}) {
        // An answer is recognised by the list growing, so answers to earlier payments are not
        // mistaken for this one.
        const size_t before = answers.got.size();
        bank.buy("user", "gems", order, "Gems", "A pouch", 9900);
        // Tried before any frame runs, while the first payment is surely still open. The refused
        // order must not disturb it.
        EXPECT_THROW(bank.buy("user", "gems", "again", "Gems", "", 1), std::logic_error) << "one at a time";
        EXPECT_TRUE(test::RunFramesUntil(frames, [&] {
            // Runs at every check, which lets a caller work the screen while the payment is open.
            if (whileWaiting) whileWaiting();
            return answers.got.size() > before;
        }));
        // Empty if the wait ran out; the answer list may then be empty, and back() would not be
        // allowed.
        return answers.got.size() > before ? answers.got.back() : "";
    }
    std::string ServerList() {
        // A queue and client of its own keep this request apart from the ones the bank makes
        // through the fixture's client.
        engine::MainThreadQueue queue;
        engine::HttpClient client(queue);
        const auto reply = test::Fetch(
            client, queue, engine::HttpRequest::Get(services.Url("/riap.php?a=list&user_id=user"), 10));
        return reply ? reply->body : "";
    }

    test::TempFolder folder;
    test::LoopFixture frames;
    test::TestServices services;
    engine::HttpClient http{frames.scheduler.MainThread()};
    engine::World world{frames.loop};
    // The bank is never handed this object, only the world it lives in.
    Answers& answers = world.CreateObject("Purchaser2Ru").AddComponent<Answers>();
    // Declared last because it uses the folder, the client and the server's address; it is
    // therefore destroyed first.
    BankPayments bank{folder.Path(), &http, services.Url("")};
};

TEST_F(BankPaymentsTest, TheLibraryStartsOnlyWithKeysOfTheirFormAndNeverShowsThem) {
    EXPECT_THROW(bank.buy("user", "gems", "o", "", "", 1), std::logic_error);
    const std::pair<std::string, std::string> bad[] = {
        {"123456789012", PublicKey},
        {"12345678901234", PublicKey},
        {"12345678901a3", PublicKey},
        {Terminal, PublicKey.substr(1)},
        {Terminal, PublicKey.substr(0, 391) + "!"},
        {Terminal, std::string(389, 'A') + "==="},
    };
    for (const auto& [terminal, key] : bad) {
        try {
            bank.init(world, terminal, key, false);
            ADD_FAILURE() << terminal;
        } catch (const std::invalid_argument& error) {
            // Neither value may appear in the message, not even the one that was well formed.
            EXPECT_EQ(std::string(error.what()).find(terminal), std::string::npos);
            EXPECT_EQ(std::string(error.what()).find(key), std::string::npos);
        }
        // A refused start leaves nothing behind, which is what lets the same bank be tried again
        // with the next pair.
        EXPECT_FALSE(bank.IsStarted());
    }
    Script(R"({"outcomes": ["Refunded"]})");
    try {
        bank.init(world, Terminal, PublicKey, false);
        ADD_FAILURE() << "a script that cannot be used";
    } catch (const std::runtime_error& error) {
        // An unusable script is a runtime_error that names the file, while refused keys are an
        // invalid_argument; this catch would not take the latter.
        EXPECT_NE(std::string(error.what()).find("script.json"), std::string::npos) << error.what();
    }
    // A scripted failure looks to the caller just like refused keys, although these are good.
    Script(R"({"initFailure": "no bank"})");
    EXPECT_THROW(bank.init(world, Terminal, PublicKey, false), std::invalid_argument);
    Script("{}");
    bank.init(world, Terminal, PublicKey, false);
    EXPECT_TRUE(bank.IsStarted());
}

TEST_F(BankPaymentsTest, ScriptedPaymentsAnswerInOrderAndPaidOnesReachThePaymentServerFirst) {
    // Each payment takes the next outcome. The answer reads product, paid flag, order; a broken
    // one holds the product alone.
    Script(R"({"latency": 0.1, "outcomes": ["Cancelled", "Broken", "Paid"]})");
    bank.init(world, Terminal, PublicKey, false);
    EXPECT_EQ(Pay("o1"), "OnPurchaseChanged gems|0|o1");
    EXPECT_EQ(Pay("o2"), "OnPurchaseChanged gems");
    // Neither the cancelled nor the broken payment was registered.
    EXPECT_EQ(ServerList(), R"({"List":[]})");
    // The ampersand would split a query string if it were not escaped; the list below must give
    // the order back whole.
    EXPECT_EQ(Pay("o&3"), "OnPurchaseChanged gems|1|o&3");
    const auto listed = nlohmann::json::parse(ServerList())["List"];
    // Fetched right after the answer, so the server already knew of the payment by then.
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0]["OrderId"], "o&3");
    EXPECT_EQ(listed[0]["IsPaid"], true);
    EXPECT_EQ(listed[0]["IsConsumed"], false);
    // Without a screen and a scripted outcome, a payment is paid.
    EXPECT_EQ(Pay("o4"), "OnPurchaseChanged gems|1|o4");
}

TEST_F(BankPaymentsTest, WithAScreenThePlayerPaysOrCancelsOnTheBanksForm) {
    engine::NullRenderer renderer{{450, 800}};
    test::TestScreen screen{renderer, {450, 800}};
    // No script is written in this test, and the library starts without one.
    bank.SetUi(&screen.ui);
    bank.init(world, Terminal, PublicKey, false);
    // The button's name also serves as the order, which ties each answer to its click.
    for (const char* button : {"BankCancel", "BankPay"}) {
        bool clicked = false;
        const std::string answer = Pay(button, [&] {
            // The fixture's frames do not update this screen, so the form appears and takes clicks
            // only through this call.
            screen.ui.Update(0.1f);
            if (!clicked && screen.ui.Find("BankForm")) clicked = screen.driver.Click(button);
        });
        EXPECT_TRUE(clicked) << button;
        EXPECT_EQ(answer, std::string("OnPurchaseChanged gems|") +
                              (button == std::string("BankPay") ? "1|" : "0|") + button);
        screen.ui.Update(0.1f);
        EXPECT_EQ(screen.ui.Find("BankForm"), nullptr) << button;
    }
}

}  // namespace
}  // namespace bw::platform
