#include "engine/scene/Scenes.h"

#include "engine/scene/Blueprint.h"
#include "engine/scene/Template.h"
#include "journeys/harness/Journey.h"

#include <set>

namespace Testing {
namespace {

/// The XML files below a folder of the assets, by their path there without the extension.
std::set<std::string> FilesIn(const std::string& folder) {
    const std::filesystem::path root = SourcePath("assets") / folder;
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.path().extension() == ".xml")
            names.insert(entry.path().lexically_relative(root).replace_extension());
    return names;
}

/// Strikes from `templates` the parts and includes that went into a blueprint of `file`.
void StrikeIncluded(const Blueprint& blueprint, const std::string& file, std::set<std::string>& templates) {
    constexpr std::string_view folder = "templates/";
    const std::string& origin = blueprint.origin;
    for (size_t at = origin.find(folder); at != origin.npos; at = origin.find(folder, at)) {
        at += folder.size();
        if (const std::string name = origin.substr(at, origin.find(".xml", at) - at); name != file)
            templates.erase(name);
    }
    for (const Blueprint& child : blueprint.children)
        StrikeIncluded(child, file, templates);
}

using ScenesTest = Journey;

TEST_F(ScenesTest, EverySceneAndTemplateLoads) {
    Play(Start::newcomer);

    // A part may need the fields and actions around it, so it is made inside the files that use it.
    std::set<std::string> standalone = FilesIn("templates");
    for (const std::string folder : {"scenes", "templates"})
        for (const std::string& name : FilesIn(folder))
            StrikeIncluded(Blueprint::Load(fmt::format("{}/{}.xml", folder, name)), name, standalone);
    ASSERT_FALSE(standalone.empty());

    const Ref<Object> backstage = Object::Create("Backstage");
    backstage->SetActive(false);
    for (const std::string& name : standalone)
        EXPECT_NO_THROW(Template::Load(name).Instantiate(backstage)) << name;

    for (const std::string& name : FilesIn("scenes")) {
        Scenes::Load(name);
        game.Step();
        EXPECT_EQ(Scenes::activeName(), name);
        game.Step();
        EXPECT_THAT(Log::Errors(), testing::IsEmpty()) << name;
    }
}

} // namespace
} // namespace Testing
