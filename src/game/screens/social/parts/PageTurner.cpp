/*
 * Turns button presses into page numbers, counted from 1, and raises them through `turned`. The
 * page in view changes only in `Show`, so a request alone moves nothing.
 */
#include "game/screens/social/parts/PageTurner.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(PageTurner);

void PageTurner::Describe(Fields& fields) {
    fields.Add(FIELDS(_firstButton, _prevButton, _nextButton, _lastButton, _pageText));
}

void PageTurner::OnLoaded() {
    _firstButton->onClick.Subscribe(this, &PageTurner::OpenClansListFirst);
    _prevButton->onClick.Subscribe(this, &PageTurner::OpenClansListPrev);
    _nextButton->onClick.Subscribe(this, &PageTurner::OpenClansListNext);
    _lastButton->onClick.Subscribe(this, &PageTurner::OpenClansListLast);
}

void PageTurner::OpenClansList(int page) {
    // Runs before the event, so if a listener calls `Show` during the raise, the button states set
    // there are the ones that stay.
    Allow(false, false);
    turned.Raise(page);
}

void PageTurner::OpenClansListNext() {
    if (_clansPage < _clansMaxPage)
        OpenClansList(_clansPage + 1);
}

void PageTurner::OpenClansListPrev() {
    if (_clansPage > 1)
        OpenClansList(_clansPage - 1);
}

void PageTurner::Show(int page, int pagesCount, bool hasRows) {
    _clansPage = page;
    _clansMaxPage = pagesCount;
    _pageText->SetText(fmt::format("{}/{}", page, pagesCount));
    // On page 1 of 3 only the forward pair works, on page 3 of 3 only the backward pair, and on 1
    // of 1 neither.
    Allow(hasRows && page != 1, hasRows && page != pagesCount);
}

void PageTurner::Allow(bool backwards, bool forwards) {
    _firstButton->SetInteractable(backwards);
    _prevButton->SetInteractable(backwards);
    _nextButton->SetInteractable(forwards);
    _lastButton->SetInteractable(forwards);
}

} // namespace Velmor::Tarrowind
