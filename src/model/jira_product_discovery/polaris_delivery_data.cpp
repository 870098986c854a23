/*
 * Converts delivery data from JSON into a record and back. Reading goes through JsonReader, where
 * null counts as absent and a wrong kind throws ReadError, so a caller gets either a complete
 * record or none. A round trip is not exact: integers are written back as doubles.
 */
#include "model/jira_product_discovery/polaris_delivery_data.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::jpd_delivery {

PolarisDeliveryData PolarisDeliveryData::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "PolarisDeliveryData");
    PolarisDeliveryData data;
    if (const boost::json::value *progress = r.find("ideaToProgressAggregation")) {
        if (!progress->is_object())
            r.fail("ideaToProgressAggregation", "an object");
        // Engaged before the loop so that an empty object gives an empty list, which toJson writes
        // as {}, and not an unset field, which it leaves out.
        data.ideaToProgressAggregation.emplace();
        for (const auto &entry : progress->get_object()) {
            const boost::json::array *numbers = entry.value().if_array();
            if (!numbers)
                r.fail("ideaToProgressAggregation", "lists of numbers");
            QList<double> values;
            for (const boost::json::value &number : *numbers) {
                if (!number.is_number())
                    r.fail("ideaToProgressAggregation", "lists of numbers");
                values.append(number.to_number<double>());
            }
            data.ideaToProgressAggregation->append({JsonReader::toQString(entry.key()), values});
        }
    }
    data.aggregationTimestamp = r.text("aggregationTimestamp");
    if (const boost::json::value *dates = r.find("ideaDateAggregation")) {
        if (!dates->is_object())
            r.fail("ideaDateAggregation", "an object");
        // The assignment copies into the record's own default storage, so the dates outlive the
        // parsed answer's pool.
        data.ideaDateAggregation = dates->get_object();
    }
    return data;
}

boost::json::object PolarisDeliveryData::toJson() const
{
    boost::json::object json;
    if (ideaToProgressAggregation) {
        boost::json::object progress;
        for (const auto &[id, values] : *ideaToProgressAggregation) {
            boost::json::array numbers;
            for (double value : values)
                numbers.push_back(value);
            // A repeated id overwrites the earlier numbers: the last entry wins.
            progress[id.toStdString()] = std::move(numbers);
        }
        json["ideaToProgressAggregation"] = std::move(progress);
    }
    if (aggregationTimestamp)
        json["aggregationTimestamp"] = JsonWriter::toValue(aggregationTimestamp);
    json["ideaDateAggregation"] = ideaDateAggregation;
    return json;
}

} // namespace model::jpd_delivery
