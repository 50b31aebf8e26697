#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// The four buttons and the number under a list that the server cuts into pages.
class PageTurner final : public Component {
public:
    /// Leaves the choice of the page to the server.
    static constexpr int openingPage = 0;

    /// With the page that is to be asked for.
    Event<int> turned;

    /// Asks for a page, and takes no presses until `Show`.
    void OpenClansList(int page);
    void Show(int page, int pagesCount, bool hasRows);

    void Describe(Fields& fields) override;

private:
    void OnLoaded() override;

    void OpenClansListNext();
    void OpenClansListPrev();
    void OpenClansListFirst() { OpenClansList(1); }
    void OpenClansListLast() { OpenClansList(_clansMaxPage); }
    void Allow(bool backwards, bool forwards);

    Ref<Button> _firstButton;
    Ref<Button> _prevButton;
    Ref<Button> _nextButton;
    Ref<Button> _lastButton;
    Ref<Text> _pageText;

    int _clansPage = 1;
    int _clansMaxPage = 1;
};

} // namespace Velmor::Tarrowind
