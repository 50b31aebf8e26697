#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

class RowList;

/// Where a leader picks the members who go to war.
class WarRoster final : public Component {
public:
    /// Lists the candidates, with none picked.
    void Offer(const std::vector<Data::ClanMember>& members);
    void WarMemberStatus(int64_t id, bool isIn);
    void Clear();

    void Describe(Fields& fields) override;

private:
    void ShowCount();
    void WarConfirm();

    Ref<RowList> _warMembersSelect;
    Ref<Text> _warMembersCount;
    Ref<Button> _warConfirm;
    /// In the order in which they were picked.
    std::vector<int64_t> _membersInWar;
};

} // namespace Velmor::Tarrowind
