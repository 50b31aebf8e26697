/*
 * Finds a table's text by name and splits it into words, the form that the readers of tables and
 * maps share.
 */
#include "server/rules/TableText.h"

#include <iterator>
#include <map>
#include <sstream>

namespace Velmor::Tarrowind::Server {

std::string_view TableText(std::string_view name) {
    static const std::map<std::string_view, std::string_view> texts{
#include "server-tables.inc"
    };
    return texts.at(name);
}

std::vector<Words> SplitLines(std::string_view text) {
    std::vector<Words> lines;
    std::istringstream source{std::string(text)};
    for (std::string line; std::getline(source, line);) {
        // Without a semicolon `find` gives npos, and `substr` keeps the whole line.
        std::istringstream content(line.substr(0, line.find(';')));
        if (Words words(std::istream_iterator<std::string>(content), {}); !words.empty())
            lines.push_back(std::move(words));
    }
    return lines;
}

bool IsHeading(const Words& line) {
    // `front` needs a word to be there, which holds for lines from `SplitLines`.
    return line.front().starts_with('[');
}

std::string HeadingOf(const Words& line) {
    return line.front().substr(1, line.front().size() - 2);
}

} // namespace Velmor::Tarrowind::Server
