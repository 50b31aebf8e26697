/*
 * Picks a notice for a request's result and shows it in a message box.
 */
#include "game/screens/social/parts/ResultNotice.h"

#include "game/common/Language.h"
#include "game/common/MessageBox.h"

namespace Velmor::Tarrowind {

void ShowResult(std::span<const ResultNotice> notices, int result) {
    // An entry without a result matches every result, so `anyOther` belongs last: entries after it
    // are not reached.
    const auto notice = std::ranges::find_if(
        notices, [result](const ResultNotice& it) { return it.result.value_or(result) == result; });
    if (notice == notices.end())
        return;
    if (notice->persian.empty())
        MessageBox::Notice(std::string(notice->english), "OK");
    else
        MessageBox::Notice(text(notice->english, notice->persian));
}

} // namespace Velmor::Tarrowind
