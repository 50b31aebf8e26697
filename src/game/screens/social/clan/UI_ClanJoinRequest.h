#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

class PlayerCard;

/// A row of a `JoinRequestList`.
class UI_ClanJoinRequest final : public Component {
public:
    int64_t id() const { return _id; }

    void Initialize(const Data::JoinRequest& request, bool havePermission);
    /// Whether its two buttons take presses.
    void Allow(bool allowed);
    void Response(int result);

    void Describe(Fields& fields) override;

private:
    Ref<PlayerCard> _card;
    Ref<Button> _acceptButton;
    Ref<Button> _rejectButton;
    int64_t _id = 0;
};

} // namespace Velmor::Tarrowind
