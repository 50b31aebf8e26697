/*
 * Describes the account and purchase messages: what each carries and in which order. A message
 * pairs a RequestsID with a Fields method that hands its members to a Wire. A request and its
 * answer share the id and are told apart by namespace. Several answers pass a status first and the
 * rest only on success, so after a refusal the other members keep their defaults.
 */
#pragma once

#include "data/PlayerRecords.h"
#include "data/ServerRecords.h"
#include "protocol/MessageShapes.h"

namespace Velmor::Tarrowind::Request {

struct Auth {
    static constexpr auto id = RequestsID::AUTH;
    std::string device;
    std::string password; ///< Empty asks for a new account.
    std::string name;     ///< Base64.
    std::string deviceDescription;

    // Four strings in a row: swapping two still compiles, but changes the message.
    void Fields(Wire& wire) { wire(device, password, name, deviceDescription); }
};

struct Sync {
    static constexpr auto id = RequestsID::SYNC;
    std::string device;

    void Fields(Wire& wire) { wire(device); }
};

struct DeleteAccount {
    static constexpr auto id = RequestsID::DELETEACCOUNT;
    std::string device;

    void Fields(Wire& wire) { wire(device); }
};

using Logout = Bare<RequestsID::LOGOUT>;

struct Rename {
    static constexpr auto id = RequestsID::RENAME;
    std::string name; ///< Base64.

    void Fields(Wire& wire) { wire(name); }
};

// The id makes each use a type of its own, so that recovering an account and linking an address
// can share the same two fields and stay distinct.
template <RequestsID Id>
struct CodeRequest {
    static constexpr auto id = Id;
    std::string device;
    std::string email;

    void Fields(Wire& wire) { wire(device, email); }
};

// Adds the code after the two fields of CodeRequest, in the same order.
template <RequestsID Id>
struct CodeEntry {
    static constexpr auto id = Id;
    std::string device;
    std::string email;
    std::string code;

    void Fields(Wire& wire) { wire(device, email, code); }
};

/// Recovers an account, before any login.
using SendCode = CodeRequest<RequestsID::SENDCODE>;
using ConfirmCode = CodeEntry<RequestsID::CONFIRMCODE>;
/// Links an address to the account.
using EmailCode = CodeRequest<RequestsID::EMAILCODE>;
using EmailConfirm = CodeEntry<RequestsID::EMAILCONFIRM>;

struct AddResource {
    static constexpr auto id = RequestsID::ADDRESOURCE;
    int32_t gold = 0;
    int32_t power = 0;
    int32_t wood = 0;
    int32_t gems = 0;

    // All four amounts are passed, zeros included: 50 gold alone goes as 50, 0, 0, 0.
    void Fields(Wire& wire) { wire(gold, power, wood, gems); }
};

struct BuyShield {
    static constexpr auto id = RequestsID::BUYSHIELD;
    int32_t pack = 0;

    void Fields(Wire& wire) { wire(pack); }
};

struct BuyResource {
    static constexpr auto id = RequestsID::BUYRESOURCE;
    Data::BuyResourcePack pack{};

    void Fields(Wire& wire) { wire(pack); }
};

// The defaults together describe gems given for a rewarded ad. A purchase of another kind has to
// set pack, product, offer, order and market, or it goes out with some of the ad's values.
struct BuyGem {
    static constexpr auto id = RequestsID::BUYGEM;
    Data::GemsPack pack = Data::GemsPack::gem_videoAd;
    std::string password;
    std::string product = "gem_videoAd";
    std::string offer = "rewardedAdGemOffer";
    std::string order = "Reward";
    std::string market = "RewardedAd";

    void Fields(Wire& wire) { wire(pack, password, product, offer, order, market); }
};

using BuyGold = Bare<RequestsID::BYUGOLD>;

} // namespace Velmor::Tarrowind::Request

namespace Velmor::Tarrowind::Answer {

struct Auth {
    static constexpr auto id = RequestsID::AUTH;
    int32_t status = 0;
    // Null unless the status is success, so look at the status before using it.
    std::shared_ptr<Data::InitializationData> initializationData;
    int32_t unreadBattleReports = 0;

    void Fields(Wire& wire) {
        // The status goes first because the test below decides by it whether more fields follow.
        wire(status);
        if (status == success)
            wire(initializationData, unreadBattleReports);
    }
};

struct Sync {
    static constexpr auto id = RequestsID::SYNC;
    int32_t status = 0;
    // Null after a refusal, as the data in Auth is.
    std::shared_ptr<Data::Player> player;

    void Fields(Wire& wire) {
        wire(status);
        if (status == success)
            wire(player);
    }
};

using Rename = Status<RequestsID::RENAME>;

template <RequestsID Id>
struct CodeSent {
    static constexpr auto id = Id;
    int32_t response = 0;
    int32_t expiration = 0; ///< Seconds.

    void Fields(Wire& wire) { wire(response, expiration); }
};

template <RequestsID Id>
struct CodeChecked {
    static constexpr auto id = Id;
    int32_t response = 0;
    // Passed whatever the response holds; there is no test here as there is in Auth.
    std::string password;

    void Fields(Wire& wire) { wire(response, password); }
};

using SendCode = CodeSent<RequestsID::SENDCODE>;
using ConfirmCode = CodeChecked<RequestsID::CONFIRMCODE>;
using EmailCode = CodeSent<RequestsID::EMAILCODE>;
using EmailConfirm = CodeChecked<RequestsID::EMAILCONFIRM>;

template <RequestsID Id>
struct Purchase {
    static constexpr auto id = Id;
    int32_t status = 0;
    // Left at 0 when the status is not success, so 0 alone does not name a pack.
    int32_t pack = 0;

    void Fields(Wire& wire) {
        wire(status);
        if (status == success)
            wire(pack);
    }
};

using BuyShield = Purchase<RequestsID::BUYSHIELD>;
using BuyGem = Purchase<RequestsID::BUYGEM>;

struct BuyResource {
    static constexpr auto id = RequestsID::BUYRESOURCE;
    int32_t status = 0;
    int32_t pack = 0;

    // Unlike in Purchase, the pack is passed whatever the status. Using that template here would
    // change the layout of a refusal.
    void Fields(Wire& wire) { wire(status, pack); }
};

} // namespace Velmor::Tarrowind::Answer
