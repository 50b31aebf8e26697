/*
 * Compares the game's decoding of a compressed player with the bare work of zlib and pugixml on
 * the same payload. A player with a chosen number of buildings is serialized and compressed once,
 * then each round times the two ways one after the other. The reported time is that of the game's
 * decoding, and the ratio between the two becomes a counter.
 */
#include "data/Codec.h"
#include "data/PlayerRecords.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <pugixml.hpp>
#include <zlib.h>

namespace Velmor::Tarrowind::Data {
namespace {

std::string PlayerXml(int64_t buildings) {
    // The fixed seed and the braces' left-to-right evaluation give the same buildings for the same
    // count in each run.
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

/// What the libraries need for a payload, with no field read.
void InflateAndParse(Bytes& payload, size_t inflatedSize) {
    std::string text(inflatedSize, '\0');
    z_stream stream{.next_in = payload.data(),
                    .avail_in = static_cast<uInt>(payload.size()),
                    .next_out = reinterpret_cast<Bytef*>(text.data()),
                    .avail_out = static_cast<uInt>(text.size())};
    // Adding 16 to the window bits makes zlib expect a gzip header and trailer instead of its own.
    inflateInit2(&stream, MAX_WBITS + 16);
    // Z_FINISH inflates in a single call, which works because the text already has the full
    // inflated size.
    inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    pugi::xml_document document;
    // The in-place parse changes the text and leaves the document pointing into it, so the text
    // must outlive the document.
    if (!document.load_buffer_inplace(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8))
        throw std::runtime_error("The XML was not read.");
}

double SecondsOf(auto work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// `timesLibraries` may be 1.5 at most. The two take turns, so that both meet the same load.
void DecodePlayer(benchmark::State& state) {
    // Faulting in pages that the heap happened to give back can take several times as long as the work itself.
    constexpr int keptBytes = 32 << 20;
    mallopt(M_TRIM_THRESHOLD, keptBytes);
    mallopt(M_MMAP_THRESHOLD, keptBytes);

    const std::string xml = PlayerXml(state.range(0));
    Bytes payload = Compress(xml);
    std::vector<double> ratios;
    for (auto _ : state) {
        const double libraries = SecondsOf([&] { InflateAndParse(payload, xml.size()); });
        const double whole = SecondsOf([&] { benchmark::DoNotOptimize(Desrialize<Player>(Decompress(payload))); });
        state.SetIterationTime(whole);
        ratios.push_back(whole / libraries);
    }
    // The median keeps one disturbed round from moving the result. With five ratios index 2 is the
    // middle one; with four it is the higher of the middle two.
    std::ranges::sort(ratios);
    state.counters["timesLibraries"] = ratios[ratios.size() / 2];
    state.SetComplexityN(state.range(0));
}
BENCHMARK(DecodePlayer)
    ->Arg(250)
    ->Arg(1000)
    ->Arg(4000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
} // namespace Velmor::Tarrowind::Data
