/*
 * Declares a screen with one shared instance, public calls to open and close it, and a private
 * step that turns an answered page into rows. `RowList` and `PageTurner` appear only as `Ref`
 * handles, so forward declarations are enough.
 */
#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

class PageTurner;
class RowList;
class UI_Animator;

/// All players by their trophies, a page at a time.
class UI_PlayersRanking final : public Component {
public:
    static Ref<UI_PlayersRanking> instanse() { return _instance; }

    bool isActive() const { return _active; }
    void Open();
    void Close();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    void OpenResponse(const Data::PlayersRanking& players);

    static inline Ref<UI_PlayersRanking> _instance;

    Ref<UI_Animator> _elements;
    Ref<RowList> _items;
    Ref<PageTurner> _pages;
    bool _active = false;
};

} // namespace Velmor::Tarrowind
