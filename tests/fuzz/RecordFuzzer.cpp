#include "data/RootRecords.h"
#include "data/Text.h"

#include <cstdlib>

using namespace Testing;

/// Takes the input for a GZip stream and, failing that, for the XML itself.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string xml;
    try {
        xml = Data::Decompress({data, size});
    } catch (const Data::CodecError&) {
        xml = Data::ToValidUtf8({data, data + size});
    }

    for (const auto& [root, recode] : recoders) {
        if (xml.find('<' + root) == xml.npos)
            continue;
        std::string once;
        try {
            once = recode(xml);
        } catch (const Data::CodecError&) {
            continue;
        } catch (const std::invalid_argument&) {
            // Without its element, a type stays nameless and cannot be written.
            continue;
        }
        if (recode(once) != once)
            std::abort();
    }
    return 0;
}
