#include "engine/scene/Fields.h"
#include "game/common/Language.h"

namespace Velmor::Tarrowind {

/// Shows its object in some languages only: `component="LanguageObject" languages="persian arabic"`.
class LanguageObject final : public Component {
public:
    void Describe(Fields& fields) override { fields.Add(FIELDS(_languages)); }

private:
    void OnCreate() override { object().SetActive(std::ranges::count(_languages, Language::language()) > 0); }

    std::vector<LanguageID> _languages;
};

REGISTER_COMPONENT(LanguageObject);

} // namespace Velmor::Tarrowind
