#pragma once

#include "data/SocialRecords.h"
#include "engine/graphics/Sprite.h"
#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

class PlayerCard;

/// A row of a `MemberList`.
class UI_ClanMember final : public Component {
public:
    int64_t id() const { return _data.id; }

    void Initialize(const Data::ClanMember& member, bool haveKickPermission, bool havePromotePermossion);
    /// A request about this member is on its way.
    void AwaitAnswer();
    void kickResponse(int result);
    /// A row has nothing to do on these: the whole profile is loaded again.
    void PromoteResponse(int) {}
    void DemoteResponse(int) {}

    void Describe(Fields& fields) override;

private:
    void ShowRank();

    Ref<PlayerCard> _card;
    Ref<Text> _rankText;
    Ref<Image> _rankIcon;
    /// By `Data::ClanRank`.
    std::vector<const Sprite*> _rankIcons;
    Ref<Button> _kickButton;
    Ref<Button> _PromoteButton;
    Ref<Button> _demoteButton;
    Data::ClanMember _data;
};

} // namespace Velmor::Tarrowind
