#pragma once

#include <array>
#include <string>

namespace bw::engine {
class Resources;
}

namespace bw {

// The settings of the rouble payment path, given by the build: the maker's payment server, the three
// sources of the switch table (a published spreadsheet's export, the configuration host over HTTPS, the
// same over HTTP), the bank library's terminal key and public key, and the application id the switch
// row and the player's id are made of. The keys are never logged.
struct PurchaserRuSettings {
    std::string paymentServer;
    std::array<std::string, 3> switchSources;
    std::string terminalKey;
    std::string publicKey;
    std::string applicationId;

    // The content asset that holds the bank library's keys.
    static constexpr const char* BankKeysAsset = "Resources/PurchaserRuSettings.json";

    static const PurchaserRuSettings& Current();
    static void Set(PurchaserRuSettings settings);
    // The keys of the content asset {"terminalKey", "publicKey"} into `terminalKey` and `publicKey`; false,
    // with an error naming the file (never a key), when it is missing or cannot be read.
    bool ReadBankKeys(const engine::Resources& resources, const std::string& relativePath);
};

}  // namespace bw
