/*
 * Checks the translations from two sides. The texts found in scenes and templates must be known to
 * each foreign language, and the files below assets/text must agree with one another and be
 * drawable. The first check walks the blueprints with their children and keeps a place for each
 * text, so that a failure says where to look; the second reads the JSON files directly.
 */
#include "engine/text/Translations.h"

#include "driver/EngineTest.h"
#include "engine/core/Assets.h"
#include "engine/scene/Blueprint.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Unicode.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

namespace Testing {
namespace {

using namespace Engine;

/// English texts, each with a place where it is written.
using Texts = std::map<std::string, std::string>;

void Collect(const Blueprint& blueprint, std::string_view place, Texts& texts) {
    // A text inside a part is written where the part is used.
    if (!blueprint.origin.starts_with("templates/parts/") || place.empty())
        place = blueprint.origin;
    // Texts without letters, such as "100", need no translation. Of a text that occurs again,
    // `emplace` keeps the first place.
    for (const char* attribute : {"text", "Text.text", "placeholder", "InputField.placeholder"})
        if (const std::string* text = blueprint.Find(attribute); text && Unicode::HasLetters(*text))
            texts.emplace(*text, place);
    for (const Blueprint& child : blueprint.children)
        Collect(child, place, texts);
}

class SceneTexts : public EngineTest {
protected:
    SceneTexts() {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(SourcePath("assets"))) {
            const std::string file = entry.path().lexically_relative(SourcePath("assets")).string();
            if (file.ends_with(".xml") && (file.starts_with("scenes/") || file.starts_with("templates/")))
                Collect(Blueprint::Load(file), "", texts);
        }
    }

    Texts texts;
};

TEST_F(SceneTexts, AreTranslatedIntoEveryLanguage) {
    ASSERT_FALSE(texts.empty());
    for (const auto& [text, origin] : texts) {
        std::vector<std::string_view> lacking;
        for (const std::string_view language : Translations::foreignLanguages)
            if (!Translations::Has(language, text))
                lacking.push_back(language);
        // The languages are gathered before the check, so one failure names all that lack the
        // text.
        EXPECT_TRUE(lacking.empty()) << fmt::format("{}: \"{}\" lacks {}", origin, text, fmt::join(lacking, " "));
    }
}

using TranslationFiles = EngineTest;

// The files also hold what the code looks up, which no scene names.
TEST_F(TranslationFiles, HoldEachTextOnceInEveryLanguageWithAllItsGlyphs) {
    std::map<std::string, std::vector<std::string_view>> languagesOf;
    for (const std::string_view language : Translations::foreignLanguages) {
        for (const auto& file : std::filesystem::directory_iterator(SourcePath("assets/text") / language)) {
            const std::map<std::string, std::string> wording = nlohmann::json::parse(ReadFile(file));
            for (const auto& [english, translation] : wording) {
                languagesOf[english].push_back(language);
                EXPECT_FALSE(TextLayout(translation, {}).lacksGlyphs()) << file << ": " << english;
            }
        }
    }
    ASSERT_FALSE(languagesOf.empty());
    // Languages were added in the order of `foreignLanguages`, so the lists match only if each has
    // the text exactly once. With languages A and B, a text in two files of A gives A, A, B and
    // fails, as does a text that only B has.
    for (const auto& [english, languages] : languagesOf)
        EXPECT_THAT(languages, testing::ElementsAreArray(Translations::foreignLanguages)) << english;
}

} // namespace
} // namespace Testing
