#include "model/component_issue_counts.h"

#include "model/json_reader.h"

namespace model {

ComponentIssueCounts ComponentIssueCounts::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "ComponentIssueCounts");
    const boost::json::value *count = r.find("issueCount");
    if (!count)
        return {};
    if (const boost::json::string *text = count->if_string()) {
        // Some sites send the count as a decimal text; any other text counts as unknown.
        bool ok = false;
        const qint64 number = JsonReader::toQString(*text).toLongLong(&ok);
        return ComponentIssueCounts{ok ? OptInt(number) : std::nullopt};
    }
    return ComponentIssueCounts{count->is_number() ? JsonReader::wholeNumber(*count) : std::nullopt};
}

} // namespace model
