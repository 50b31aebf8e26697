/*
 * Compresses text to GZip in one call and inflates it in a buffer that grows as needed up to a
 * fixed limit. Failures of the data are thrown as CodecError, and failures to set up zlib as
 * bad_alloc. The asynchronous versions run the same functions on another thread.
 */
#include "data/Codec.h"

#include "data/AsyncCodec.h"
#include "data/Text.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <array>
#include <istream>
#include <ostream>

namespace Velmor::Tarrowind::Data {

namespace {

// Adding 16 to the window bits makes zlib write and expect a GZip wrapper instead of its own.
constexpr int gzipWindowBits = MAX_WBITS + 16;
constexpr int defaultMemoryLevel = 8;
/// Records hardly ever compress better than this.
constexpr size_t plausibleRatio = 64;

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

/// The room to start inflating with. A stream ends with its own size, which is believed as far as it is plausible.
size_t ExpectedSize(std::span<const uint8_t> gzip) {
    size_t claimed = 0;
    // The size is stored lowest byte first, so it is read from the end: 10 27 00 00 gives 0x2710,
    // or 10000. A stream of 100 bytes is believed up to 6400.
    for (size_t i = 1; i <= std::min(gzip.size(), sizeof(uint32_t)); ++i)
        claimed = claimed << 8 | gzip[gzip.size() - i];
    return std::min(claimed, gzip.size() * plausibleRatio);
}

} // namespace

Bytes Compress(std::string_view target) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, gzipWindowBits, defaultMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    // Frees zlib's state on every way out, including the throws below.
    const StreamGuard guard(&stream, deflateEnd);

    // The bound is large enough for the whole result, so a single deflate call must reach the end
    // of the stream.
    Bytes bytes(deflateBound(&stream, target.size()));
    stream.next_in = reinterpret_cast<const Bytef*>(target.data());
    stream.avail_in = target.size();
    stream.next_out = bytes.data();
    stream.avail_out = bytes.size();
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END)
        throw CodecError("The text could not be compressed.");
    bytes.resize(stream.total_out);
    return bytes;
}

std::string Decompress(std::span<const uint8_t> bytes) {
    z_stream stream{};
    if (inflateInit2(&stream, gzipWindowBits) != Z_OK)
        throw std::bad_alloc();
    const StreamGuard guard(&stream, inflateEnd);
    stream.next_in = bytes.data();
    stream.avail_in = bytes.size();

    std::string text;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        // The zeroed stream has no room, so the first pass allocates too. The extra byte past the
        // limit tells a text that is too long from one that just fits.
        if (stream.avail_out == 0)
            text.resize(std::min(std::max(text.size() * 2, ExpectedSize(bytes) + 1), maxInflatedSize + 1));
        // Resizing may move the text, so the output position is worked out anew from the total.
        stream.next_out = reinterpret_cast<Bytef*>(text.data()) + stream.total_out;
        stream.avail_out = text.size() - stream.total_out;
        status = inflate(&stream, Z_FINISH);
        // A buffer error with the output full asks for more room; with room left, it means that
        // the input ended early.
        const bool needsRoom = status == Z_BUF_ERROR && stream.avail_out == 0;
        if (status != Z_STREAM_END && !needsRoom)
            throw CodecError(std::string("Bad GZip data: ") + (stream.msg ? stream.msg : "it ends too soon"));
        if (stream.total_out > maxInflatedSize)
            throw CodecError("The GZip data inflates beyond the limit.");
    }
    text.resize(stream.total_out);
    return ToValidUtf8(std::move(text));
}

void CopyTo(std::istream& source, std::ostream& target) {
    std::array<char, 4096> buffer;
    // The last, short read fails but still counts its characters, so the count and not the stream
    // state decides.
    while (source.read(buffer.data(), buffer.size()).gcount() > 0)
        target.write(buffer.data(), source.gcount());
}

// Destroying the returned future waits for the work to finish.
std::future<Bytes> CompressAsync(std::string target) {
    return std::async(std::launch::async, Compress, std::move(target));
}

std::future<std::string> DecompressAsync(Bytes bytes) {
    // Decompress takes only a view, so the lambda owns the bytes while it runs.
    return std::async(std::launch::async, [bytes = std::move(bytes)] { return Decompress(bytes); });
}

} // namespace Velmor::Tarrowind::Data
