/*
 * Checks that a record settles once written: the input, unpacked or else taken as text, goes
 * through each recoder whose root it mentions.
 */
#include "data/RootRecords.h"
#include "data/Text.h"
#include "fuzz/Targets.h"

namespace Testing::Fuzz {

void Records(Input input) {
    std::string xml;
    try {
        xml = Data::Decompress(input);
    } catch (const Data::CodecError&) {
        xml = Data::ToValidUtf8({input.begin(), input.end()});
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
        // The second writing is compared with the first, not with the input, because the first may
        // tidy it.
        if (recode(once) != once)
            throw Finding("A record changes each time it is written");
    }
}

} // namespace Testing::Fuzz
