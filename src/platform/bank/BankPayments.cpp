/*
 * Plays one bank payment at a time, from the call of buy to a status message sent into the game's
 * world. init checks the keys, loads the script and keeps the world; buy then starts a coroutine
 * that waits for the script's latency and takes the outcome from the script, the form or the
 * default of paid. A paid order goes to the payment server first when there is one, and the
 * message follows the reply, whatever it was. The `paying` flag spans all of this, and the
 * session's token ends the waits when the object is destroyed.
 */
#include "platform/bank/BankPayments.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/tasks/Await.h"
#include "platform/ObjectMessages.h"

namespace bw::platform {
namespace {

constexpr const char* Context = "BankPayments";
constexpr std::size_t TerminalKeyDigits = 13;
constexpr std::size_t PublicKeyCharacters = 392;
constexpr double ReportTimeoutSeconds = 10;

bool IsTerminalKey(const std::string& key) {
    return key.size() == TerminalKeyDigits &&
           std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

bool IsPublicKey(const std::string& key) {
    if (key.size() != PublicKeyCharacters) return false;
    // With "==" at the end the last other character is at 389, so the padding is 392 - 389 - 1 =
    // 2. For a key of "=" alone npos wraps round to a padding of 392, which is refused.
    const std::size_t padding = key.size() - key.find_last_not_of('=') - 1;
    return padding <= 2 &&
           std::all_of(key.begin(), key.end() - static_cast<std::ptrdiff_t>(padding),
                       [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '/'; });
}

std::string Roubles(int32_t priceX100) {
    const int64_t hundredths = priceX100;
    const int64_t whole = hundredths / 100;
    const int64_t part = (hundredths < 0 ? -hundredths : hundredths) % 100;
    // The zero keeps two digits of hundredths: 14905 gives 149 and 5, so "149.05 ₽".
    return std::to_string(whole) + "." + (part < 10 ? "0" : "") + std::to_string(part) + " ₽";
}

}  // namespace

BankPayments::BankPayments(std::filesystem::path dataFolder, engine::HttpClient* http,
                           std::string paymentServer)
    : folder(std::move(dataFolder) / "bank"), http(http), paymentServer(std::move(paymentServer)) {}

BankPayments::~BankPayments() {
    session.Cancel();
}

void BankPayments::init(engine::World& activity, const std::string& terminalKey, const std::string& publicKey,
                        bool) {
    if (!IsTerminalKey(terminalKey))
        throw std::invalid_argument("the terminal key is not a key of 13 digits");
    if (!IsPublicKey(publicKey))
        throw std::invalid_argument("the public key is not a Base64 key of 392 characters");
    script = BankScript::Read(folder / BankScript::FileName);
    if (script.initFailure) throw std::invalid_argument(*script.initFailure);
    // Set last, so a first init that throws leaves IsStarted false and buy still refuses.
    world = &activity;
}

void BankPayments::buy(const std::string& userId, const std::string& productId, const std::string& orderId,
                       const std::string& title, const std::string& description, int32_t priceX100) {
    if (!world) throw std::logic_error("the bank library was not started");
    if (paying) throw std::logic_error("a payment is under way");
    paying = true;
    PayAsync({userId, productId, orderId, title, description, priceX100}, session.Token()).Forget();
}

// The payment is taken by value because the coroutine outlives the call of buy, whose strings may
// be gone after the first wait.
engine::Task<> BankPayments::PayAsync(Payment payment, engine::CancellationToken token) {
    if (!co_await engine::Delay(script.latency, engine::TimeKind::Unscaled, token).NoThrow()) co_return;
    BankScript::Outcome outcome = BankScript::Outcome::Paid;
    if (!script.outcomes.empty()) {
        outcome = script.outcomes.front();
        script.outcomes.pop_front();
    } else if (ui) {
        // An answer left from an earlier payment would end the wait below at once.
        answer.reset();
        form = ShowBankForm(*ui, payment.title, payment.description, Roubles(payment.priceX100),
                            [this](bool paid) {
                                // Only the first press counts. The form is dropped after the wait,
                                // not here, where its button's callback is still running.
                                if (!answer) answer = paid;
                            });
        // A cancelled wait means the library has ended: nothing of it may be touched then.
        if (!co_await engine::WaitUntil([this] { return answer.has_value(); }, token).NoThrow()) co_return;
        form.reset();
        outcome = *answer ? BankScript::Outcome::Paid : BankScript::Outcome::Cancelled;
    }
    switch (outcome) {
        case BankScript::Outcome::Paid:
            ReportPaid(payment);
            co_return;
        case BankScript::Outcome::Cancelled:
            Answer(payment.productId + "|0|" + payment.orderId);
            co_return;
        case BankScript::Outcome::Broken:
            Answer(payment.productId);
            co_return;
    }
}

// The bank tells the payment server before the game hears of the payment, so the server lists the order
// as paid from then on; a server that cannot be told does not undo the payment.
void BankPayments::ReportPaid(const Payment& payment) {
    const std::string status = payment.productId + "|1|" + payment.orderId;
    if (!http || paymentServer.empty()) {
        Answer(status);
        return;
    }
    auto request = engine::HttpRequest::PostForm(paymentServer + OrderReportPath,
                                                 {{"user_id", payment.userId},
                                                  {"order_id", payment.orderId},
                                                  {"product_id", payment.productId},
                                                  {"paid", "1"}},
                                                 ReportTimeoutSeconds);
    // The handler may run after PayAsync has returned and its frame, with `payment`, is gone, so
    // it holds copies of the status and the order id.
    report = http->Send(std::move(request), [this, status,
                                             order = payment.orderId](const engine::HttpResponse& reply) {
        if (!reply.IsSuccess())
            engine::Log::Warning(
                "The payment server was not told of the paid order " + order + ": " + reply.error, Context);
        Answer(status);
    });
}

void BankPayments::Answer(const std::string& status) {
    // Cleared before the message goes out, so a receiver that buys again from its handler is not
    // refused.
    paying = false;
    if (world) SendObjectMessage(*world, ResultObject, ResultOperation, status);
}

}  // namespace bw::platform
