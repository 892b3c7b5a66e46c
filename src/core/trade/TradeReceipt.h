#pragma once

#include <string>

namespace bw {

// One earning as a trader publishes it. A trader reuses one receipt for all its earnings, so a listener
// copies what it keeps before it returns.
class TradeReceipt {
public:
    const std::string& Source() const { return source; }
    // The name of the way the money was obtained.
    const std::string& Type() const { return type; }
    double Amount() const { return amount; }
    // The trader's balance after the earning.
    double Balance() const { return balance; }

    void Update(std::string newSource, std::string newType, double newAmount, double newBalance) {
        source = std::move(newSource);
        type = std::move(newType);
        amount = newAmount;
        balance = newBalance;
    }

private:
    std::string source;
    std::string type;
    double amount = 0;
    double balance = 0;
};

}  // namespace bw
