#pragma once

#include "game/common/Prelude.h"

#include <deque>

namespace Velmor::Tarrowind {

class RowList;
class UI_ClanJoinRequest;

/// Those who ask to join the player's clan, laid over its profile.
class JoinRequestList final : public Component {
public:
    static void RequestsOpen();
    void Decide(UI_ClanJoinRequest& row, bool accept);
    void Dismiss();

    void Describe(Fields& fields) override;

private:
    void OnLoaded() override;

    void OpenRequestsList(const std::vector<Data::JoinRequest>& requests);
    void CloseRequestsList();
    void Decided(int result);

    Ref<RowList> _requestItems;
    Ref<Button> _profileRequestsClose;
    /// An answer names no request, so they are matched in the order of sending.
    std::deque<Ref<UI_ClanJoinRequest>> _waiting;
};

} // namespace Velmor::Tarrowind
