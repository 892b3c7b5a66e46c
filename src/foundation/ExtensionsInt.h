#pragma once

namespace bw {

class ExtensionsInt {
public:
    // The remainder of `self` by `period` with the sign of `period`: Mod(-1, 5) is 4, Mod(7, -3) is -2.
    // A period of 0 returns `self`.
    static int Mod(int self, int period) {
        if (period == 0) return self;
        // In 64 bits: INT_MIN % -1 and the sum below would overflow in int.
        const long long p = period;
        return static_cast<int>(((self % p) + p) % p);
    }
};

}  // namespace bw
