/*
 * Keeps the list of transactions in memory and moves it to and from a JSON file as a whole. Load
 * checks each entry and takes over the list only when all are good; Save writes the full list
 * beside the file and then moves it into place. Changes made through Find or All reach the disk
 * only with the next Save.
 */
#include "platform/store/TransactionLedger.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/io/FileSystem.h"
#include "engine/io/InputLimits.h"

namespace bw::platform {
namespace {

constexpr engine::InputLimits Limits{4u << 20, 4};

const char* NameOf(Transaction::State state) {
    switch (state) {
        case Transaction::State::Paid:
            return "paid";
        case Transaction::State::Deferred:
            return "deferred";
        case Transaction::State::Complete:
            return "complete";
    }
    // Reached only by a value outside the enumerators. With no default case, a compiler can warn
    // when a new state is missing above.
    return "paid";
}

// An unknown state throws instead of getting a default, because the state decides whether a
// purchase counts as confirmed.
Transaction::State StateNamed(const std::string& name) {
    if (name == "paid") return Transaction::State::Paid;
    if (name == "deferred") return Transaction::State::Deferred;
    if (name == "complete") return Transaction::State::Complete;
    throw std::runtime_error("\"state\" must be paid, deferred or complete, not \"" + name + "\"");
}

// The presence and type tests come before the reads, which rely on them. A purchaseTime of 1.5 is
// refused here, where get<int64_t> would cut it to 1.
Transaction FromJson(const nlohmann::json& json) {
    if (!json.is_object() || !json.contains("id") || !json["id"].is_string() || !json.contains("product") ||
        !json["product"].is_string() || !json.contains("state") || !json["state"].is_string() ||
        !json.contains("purchaseTime") || !json["purchaseTime"].is_number_integer())
        throw std::runtime_error(
            "a transaction must have the texts \"id\", \"product\", \"state\" and the "
            "whole number \"purchaseTime\"");
    return {json["id"].get<std::string>(), json["product"].get<std::string>(),
            StateNamed(json["state"].get<std::string>()), json["purchaseTime"].get<int64_t>()};
}

}  // namespace

void TransactionLedger::Load() {
    // Cleared first, so after a throw the ledger is empty. A caller must not go on to Save then,
    // as that would replace the unread file with an empty list.
    transactions.clear();
    if (!engine::FileSystem::Exists(file)) return;
    std::string text;
    if (auto status = engine::FileSystem::ReadAll(file, text, Limits.maxBytes); !status)
        throw std::runtime_error(file.string() + ": " + status.message);
    try {
        Limits.CheckJsonText(text, file.string());
        const auto json = nlohmann::json::parse(text);
        if (!json.is_object() || !json.contains("transactions") || !json["transactions"].is_array())
            throw std::runtime_error("the file must be an object with a list \"transactions\"");
        // Gathered in a local list, so a bad third entry does not leave the first two behind in
        // the ledger.
        std::vector<Transaction> read;
        for (const auto& entry : json["transactions"]) read.push_back(FromJson(entry));
        transactions = std::move(read);
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

void TransactionLedger::Save() const {
    // Starts as an explicit array: without transactions a default value would be written as null,
    // which Load refuses. The ordered type keeps the members in the order given here.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& t : transactions) {
        list.push_back({{"id", t.id},
                        {"product", t.product},
                        {"state", NameOf(t.state)},
                        {"purchaseTime", t.purchaseTime}});
    }
    const std::string text = nlohmann::ordered_json{{"transactions", list}}.dump(2) + "\n";
    // The suffix is added to the full name, giving "transactions.json.new" in the same folder.
    // Each step below runs only if the one before succeeded, so a failed write never reaches the
    // Move and the old file stays.
    const auto buffer = std::filesystem::path(file).concat(".new");
    engine::IoStatus status = engine::FileSystem::CreateFolder(file.parent_path());
    if (status) status = engine::FileSystem::WriteNew(buffer, text);
    if (status) status = engine::FileSystem::Move(buffer, file);
    if (!status) throw std::runtime_error(file.string() + ": " + status.message);
}

// Gives the first match, as a pointer into the vector: adding or removing transactions can
// invalidate it, so look it up again afterwards.
Transaction* TransactionLedger::Find(const std::string& id) {
    for (auto& t : transactions) {
        if (t.id == id) return &t;
    }
    return nullptr;
}

const Transaction* TransactionLedger::LastComplete(const std::string& product) const {
    // Searches from the back, so "last" means the position in the list, not the latest
    // purchaseTime. Paid or deferred entries further back are passed over.
    for (auto t = transactions.rbegin(); t != transactions.rend(); ++t) {
        if (t->product == product && t->state == Transaction::State::Complete) return &*t;
    }
    return nullptr;
}

}  // namespace bw::platform
