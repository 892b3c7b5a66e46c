/*
 * Maps a token type to a fixed text and uses that text as the key into the SDK id settings. NameOf
 * holds the whole mapping, and GetTokenByType passes its result straight to TokenInformation.
 */
#include "sdk/KorvenitIDChecker.h"

#include "sdk/TokenInformation.h"

namespace bw {

std::string_view KorvenitIDChecker::NameOf(TokenType type) {
    // These texts are lookup keys, so a changed spelling searches for a different entry. There is
    // no default label, which lets a compiler that warns about unhandled enumerators point out a
    // new type without a name.
    switch (type) {
        case TokenType::Admob_Interstitial:
            return "Admob_Interstitial";
        case TokenType::Admob_Interstitial_Main:
            return "Admob_Interstitial_Main";
        case TokenType::Admob_Rewarded:
            return "Admob_Rewarded";
        case TokenType::Admob_Rewarded_Main:
            return "Admob_Rewarded_Main";
        case TokenType::Admob_Banner:
            return "Admob_Banner";
        case TokenType::Admob_Banner_Main:
            return "Admob_Banner_Main";
        case TokenType::Yandex_Interstitial:
            return "Yandex_Interstitial";
        case TokenType::Yandex_Rewarded:
            return "Yandex_Rewarded";
        case TokenType::Apple_Link_Path:
            return "Apple_Link_Path";
        case TokenType::Amplitude:
            return "Amplitude";
        case TokenType::Amplitude_Platform:
            return "Amplitude_Platform";
        case TokenType::Amplitude_Countries:
            return "Amplitude_Countries";
        case TokenType::Facebook_App_Id:
            return "Facebook_App_Id";
        case TokenType::Adjust_App_Token:
            return "Adjust_App_Token";
        case TokenType::Adjust_Events:
            return "Adjust_Events";
    }
    // Reached by a value outside the listed cases, for instance one cast from an integer.
    return "";
}

// The name is lower-cased by the lookup.
std::string KorvenitIDChecker::GetTokenByType(TokenType type) {
    return TokenInformation::GetTokenByName(NameOf(type));
}

}  // namespace bw
