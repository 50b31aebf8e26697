/*
 * Measures the texture memory of a veteran's base and of a battle against one fixed budget. Two
 * figures are checked: the full size of the atlases that sampled frames drew from, gathered in a
 * set across the whole test, and the bytes the window really holds after a capture.
 */
#include "engine/Systems.h"
#include "engine/graphics/Texture.h"
#include "journeys/combat/CombatJourney.h"

#include <set>

namespace Testing {
namespace {

class TextureMemoryJourney : public CombatJourney {
protected:
    /// Notes the atlases that this frame draws from.
    void NoteFrame() {
        for (const DrawList::Batch& batch : Runtime::current().Compose().batches())
            if (batch.texture && batch.texture->levels() == Texture::atlasLevels)
                _atlases.emplace(batch.texture.get(), batch.grey);
    }

    /// At full size, as the closest view needs them. One that was also drawn grey counts twice.
    size_t atlasBytes() const {
        size_t bytes = 0;
        // Four bytes a pixel: an atlas of 1024 by 1024 is 4 MiB, or 8 if it was drawn grey as
        // well.
        for (const auto& [texture, grey] : _atlases)
            bytes += sizeof(uint32_t) * texture->size().x * texture->size().y;
        return bytes;
    }

    static size_t HeldAfterDrawing() {
        // Draws first, so that the count includes what the present view needs.
        Runtime::current().Capture();
        return Runtime::current().systems().window->textureBytes();
    }

    static void ExpectWithinBudget(const char* what, size_t bytes) {
        RecordProperty(what, fmt::format("{:.1f} MiB", static_cast<double>(bytes) / (1 << 20)));
        EXPECT_LE(bytes, size_t{128} << 20) << what;
    }

private:
    std::set<std::pair<const Texture*, bool>> _atlases;
};

TEST_F(TextureMemoryJourney, AVeteransBaseAndArmyInBattleFitTheBudget) {
    PlayVeteran();
    View(First(BuildingID::commandcenter).center(), 32);
    NoteFrame();
    ExpectWithinBudget("baseAtlases", atlasBytes());
    ExpectWithinBudget("heldAtBase", HeldAfterDrawing());

    Search();
    DeployArmy(raid());
    ExpectWithinBudget("heldInBattle", HeldAfterDrawing());
    // One sample a second; an atlas used only between two samples goes unnoticed.
    for (int second = 0; second < 20; ++second) {
        NoteFrame();
        game.RunFor(1s);
    }
    ExpectWithinBudget("baseAndBattleAtlases", atlasBytes());
    ExpectWithinBudget("heldLater", HeldAfterDrawing());
}

} // namespace
} // namespace Testing
