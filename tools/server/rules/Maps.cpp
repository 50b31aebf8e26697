/*
 * Turns the drawn maps of the maps table into lists of plots. `ReadMaps` cuts the table at its
 * headings, `ReadPlots` scans each picture, and `Erase` blanks a building once it is found, so
 * that its other cells are not taken for more buildings. The rules must be readable by then, since
 * the footprints come from them.
 */
#include "server/rules/Maps.h"

#include "server/rules/Rulebook.h"
#include "server/rules/TableText.h"

namespace Velmor::Tarrowind::Server {
namespace {

/// The letter of each BuildingID, in the order of that enum.
constexpr std::string_view letters = "CMVPBGHwAKF#bjnus*orSLROEXqQYt";
static_assert(letters.size() == Data::valuesOf<Data::BuildingID>.size());

constexpr std::string_view ground = ".";

void Erase(std::span<Words> picture, Cell corner, int size) {
    // A copy, because the first cell erased is the one it was read from; a reference would turn to
    // ground and fail the next comparison.
    const std::string letter = picture[corner.y][corner.x];
    for (size_t y = corner.y; y < static_cast<size_t>(corner.y + size); ++y) {
        for (int x = corner.x; x < corner.x + size; ++x) {
            if (y >= picture.size() || picture[y].at(x) != letter)
                throw std::invalid_argument(fmt::format("A {} on a map does not fill its footprint.", letter));
            picture[y][x] = std::string(ground);
        }
    }
}

std::vector<Plot> ReadPlots(std::span<Words> picture, Cell origin) {
    std::vector<Plot> plots;
    for (int y = 0; y < std::ssize(picture); ++y) {
        for (int x = 0; x < std::ssize(picture[y]); ++x) {
            if (picture[y][x] == ground)
                continue;
            // For an unknown letter `find` gives npos, and `at` throws.
            const Data::BuildingID kind = Data::valuesOf<Data::BuildingID>.at(letters.find(picture[y][x]));
            Erase(picture, {x, y}, Rules().Footprint(kind));
            // With an origin of 10 5, a letter in column 3 of row 2 gives the cell 13, 7.
            plots.push_back({kind, {origin.x + x, origin.y + y}});
        }
    }
    return plots;
}

std::map<std::string, std::vector<Plot>> ReadMaps() {
    std::map<std::string, std::vector<Plot>> maps;
    std::vector<Words> lines = SplitLines(TableText("maps"));
    for (auto heading = lines.begin(); heading != lines.end();) {
        const auto end = std::find_if(heading + 1, lines.end(), IsHeading);
        const Cell origin{std::stoi(heading->at(1)), std::stoi(heading->at(2))};
        maps[HeadingOf(*heading)] = ReadPlots({heading + 1, end}, origin);
        heading = end;
    }
    return maps;
}

} // namespace

const std::vector<Plot>& MapNamed(const std::string& name) {
    static const auto maps = ReadMaps();
    return maps.at(name);
}

} // namespace Velmor::Tarrowind::Server
