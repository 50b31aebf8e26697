#pragma once

#include "data/Codec.h"

#include <future>

// The codec on a worker thread; a failure comes out of the future. What a record shares through its pointers must
// not change until the future is ready.
namespace Velmor::Tarrowind::Data {

template <class Record>
std::future<std::string> SerializeAsync(Record target) {
    return std::async(std::launch::async, [target = std::move(target)] { return Serialize(target); });
}

template <class Record>
std::future<Record> DesrializeAsync(std::string target) {
    return std::async(std::launch::async, Desrialize<Record>, std::move(target));
}

std::future<Bytes> CompressAsync(std::string target);
std::future<std::string> DecompressAsync(Bytes bytes);

} // namespace Velmor::Tarrowind::Data
