#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

class PageTurner;
class RowList;

/// All clans, a page at a time.
class ClanList final : public Component {
public:
    /// Asks for the page that the server thinks best.
    static void Request();
    void Clear();

    void Describe(Fields& fields) override;

private:
    void OnLoaded() override;

    void ClansListOpen(const Data::ClansList& clans);

    Ref<RowList> _clanItems;
    Ref<PageTurner> _pages;
    Ref<Object> _createButton;
};

} // namespace Velmor::Tarrowind
