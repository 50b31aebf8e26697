#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

class Emblem;
class JoinRequestList;
class MemberList;
class WarHistory;

/// One clan with its members, and the ways to join and leave it.
class ClanProfile final : public Component {
public:
    void Clear();

    void Describe(Fields& fields) override;

private:
    void OnLoaded() override;

    void ClanOpen(const std::shared_ptr<Data::Clan>& clan);
    void ShowStanding(const Data::Clan& clan);

    static void Join();
    static void JoinResponse(int result);
    void Leave();
    static void LeaveResponse(int result);

    Ref<Emblem> _emblem;
    Ref<Image> _xpBar;
    Ref<Text> _leveText;
    Ref<Text> _xpText;
    Ref<Text> _trophiesText;
    Ref<Button> _profileJoin;
    /// The buttons that only the clan's own members see.
    std::vector<Ref<Object>> _forMembers;
    Ref<MemberList> _members;
    Ref<JoinRequestList> _profileRequestsPanel;
    Ref<WarHistory> _profileHistoryPanel;
};

} // namespace Velmor::Tarrowind
