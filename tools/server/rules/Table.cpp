/*
 * Flattens the sections of a table into rows. `ReadTable` takes a section's settings, lays each
 * line of values over a copy of them, and lets `AppendEachLevel` multiply the result where its
 * level is a range. The first line must be a heading, as it is read as one without a check.
 */
#include "server/rules/Table.h"

#include "server/rules/TableText.h"

namespace Velmor::Tarrowind::Server {
namespace {

Row SettingsOf(const Words& heading) {
    Row settings;
    if (const std::string id = HeadingOf(heading); !id.empty())
        settings["id"] = id;
    for (const std::string& setting : std::span(heading).subspan(1)) {
        const size_t equals = setting.find('=');
        settings[setting.substr(0, equals)] = setting.substr(equals + 1);
    }
    return settings;
}

void AppendEachLevel(std::vector<Row>& rows, Row row) {
    const std::string levels = row.contains("level") ? row["level"] : "";
    const size_t dots = levels.find("..");
    if (dots == std::string::npos)
        return rows.push_back(std::move(row));
    // `stoi` stops at the first dot, so 1..8 starts at 1, and the text after the dots gives 8,
    // which is included. `levels` is a copy, since the loop overwrites the row's own value.
    for (int level = std::stoi(levels); level <= std::stoi(levels.substr(dots + 2)); ++level) {
        row["level"] = std::to_string(level);
        rows.push_back(row);
    }
}

} // namespace

std::vector<Row> ReadTable(std::string_view text) {
    const std::vector<Words> lines = SplitLines(text);
    std::vector<Row> rows;
    for (auto line = lines.begin(); line != lines.end();) {
        const Row settings = SettingsOf(*line++);
        const auto end = std::find_if(line, lines.end(), IsHeading);
        if (line == end) {
            AppendEachLevel(rows, settings);
            continue;
        }
        for (const Words& columns = *line++; line != end; ++line) {
            if (line->size() != columns.size())
                throw std::invalid_argument(
                    fmt::format("The row \"{}\" does not fit its columns.", fmt::join(*line, " ")));
            // A column with the name of a setting wins over it in this row.
            Row row = settings;
            for (size_t i = 0; i < columns.size(); ++i)
                row[columns[i]] = (*line)[i];
            AppendEachLevel(rows, std::move(row));
        }
    }
    return rows;
}

} // namespace Velmor::Tarrowind::Server
