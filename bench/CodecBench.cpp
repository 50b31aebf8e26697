#include "data/Codec.h"
#include "data/PlayerRecords.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>
#include <zlib.h>

namespace Velmor::Tarrowind::Data {
namespace {

std::string PlayerXml(int64_t buildings) {
    std::mt19937 random(1);
    const auto below = [&](unsigned limit) { return static_cast<int>(random() % limit); };
    Player player;
    for (int64_t id = 1; id <= buildings; ++id)
        player.buildings.push_back(std::make_shared<Building>(Building{
            .id = static_cast<BuildingID>(below(30)),
            .level = below(5) + 1,
            .databaseID = 1000 + id,
            .x = below(45),
            .y = below(45),
            .goldStorage = below(50000),
            .health = below(3000),
            .damage = below(900) / 10.f,
            .constructionTime = DateTime({2026, 6, 1}).AddSeconds(below(1000000)),
            .percentage = 1.0 / buildings,
        }));
    return Serialize(player);
}

void DecodePlayer(benchmark::State& state) {
    const Bytes payload = Compress(PlayerXml(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Desrialize<Player>(Decompress(payload)));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(DecodePlayer)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

/// What the libraries need for the same payload, with no field read. DecodePlayer may take half as long again.
void DecodePlayerWithLibrariesAlone(benchmark::State& state) {
    const std::string xml = PlayerXml(state.range(0));
    Bytes payload = Compress(xml);
    for (auto _ : state) {
        std::string text(xml.size(), '\0');
        z_stream stream{.next_in = payload.data(),
                        .avail_in = static_cast<uInt>(payload.size()),
                        .next_out = reinterpret_cast<Bytef*>(text.data()),
                        .avail_out = static_cast<uInt>(text.size())};
        inflateInit2(&stream, MAX_WBITS + 16);
        inflate(&stream, Z_FINISH);
        inflateEnd(&stream);
        pugi::xml_document document;
        if (!document.load_buffer_inplace(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8))
            state.SkipWithError("The XML was not read");
    }
}
BENCHMARK(DecodePlayerWithLibrariesAlone)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Velmor::Tarrowind::Data
