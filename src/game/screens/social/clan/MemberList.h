#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

class RowList;

/// The members of the clan on show, and what is done to them. Its questions outlive the rows that prompted them.
class MemberList final : public Component {
public:
    void CreateMembersList(const Data::Clan& clan);
    void Clear();

    void Kick(const Data::ClanMember& member);
    void Promote(const Data::ClanMember& member);
    void Demote(const Data::ClanMember& member);

    void Describe(Fields& fields) override;

private:
    void OnLoaded() override;

    template <class Message>
    void SendIfConfirmed(const std::string& question, int64_t memberID);
    void kickResponse(int64_t memberID, int result);

    Ref<RowList> _clanMembers;
    int64_t _clanID = 0;
};

} // namespace Velmor::Tarrowind
