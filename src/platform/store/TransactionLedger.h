#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace bw::platform {

// One transaction of the store. Paid: charged, not yet confirmed by the game, offered again at each start.
// Deferred: the payment is still open (it settles by the next start). Complete: confirmed.
struct Transaction {
    enum class State { Paid, Deferred, Complete };

    std::string id;
    std::string product;
    State state = State::Paid;
    // Seconds since 1970-01-01 UTC.
    int64_t purchaseTime = 0;
};

// The store's transactions, kept in the data folder's "store/transactions.json" and written in full after
// each change (a finished file replaces the old one, so a kill leaves one of them whole).
class TransactionLedger {
public:
    static constexpr const char* FileName = "transactions.json";

    explicit TransactionLedger(std::filesystem::path file) : file(std::move(file)) {}

    // Reads the file (none: no transactions). Throws std::runtime_error naming the file when it cannot be
    // read or used; the file is then left as it is.
    void Load();
    // Throws std::runtime_error naming the file when it cannot be written.
    void Save() const;

    std::vector<Transaction>& All() { return transactions; }
    const std::vector<Transaction>& All() const { return transactions; }
    Transaction* Find(const std::string& id);
    // The last complete transaction of the product; none when it has none.
    const Transaction* LastComplete(const std::string& product) const;
    const std::filesystem::path& File() const { return file; }

private:
    std::filesystem::path file;
    std::vector<Transaction> transactions;
};

}  // namespace bw::platform
