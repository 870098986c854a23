// Assets answers read into records: a navigation-list page of 25 objects with 30 attributes each,
// and a schema's flat list of 1,000 object types, each against the bare Boost.JSON parse of the
// same bytes, medians of alternating rounds in the same run. The answers are the fake Assets
// store's, in the Cloud shape, each object's attributes widened to 30.

#include "bench_loop.h"

#include "network/extensions/assets/asset_answers.h"

#include "support/fake_jira/assets/asset_store.h"

#include <boost/json.hpp>

#include <QElapsedTimer>

#include <cstdio>
#include <functional>
#include <string>

namespace {

using bench::median;

constexpr int kObjects = 25;
constexpr int kAttributes = 30;
constexpr int kTypes = 1000;
constexpr int kRounds = 41;
constexpr int kLaptopType = 23;

/// A list's attributes widened to `count` by copies under new ids.
void widen(boost::json::array &list, int count, const char *idKey)
{
    const boost::json::array shown = list;
    for (int i = 0; int(list.size()) < count; ++i) {
        boost::json::object copy = shown[std::size_t(i) % shown.size()].as_object();
        copy[idKey] = std::to_string(1000 + i);
        list.push_back(std::move(copy));
    }
}

std::string navlistPage(const fake_jira::AssetStore &store)
{
    boost::json::array entries;
    for (const fake_jira::StoreObject *object : store.objectsOfType(kLaptopType)) {
        if (int(entries.size()) == kObjects)
            break;
        boost::json::object json = store.objectJson(*object, true);
        widen(json["attributes"].as_array(), kAttributes, "objectTypeAttributeId");
        entries.push_back(std::move(json));
    }
    boost::json::array columns = store.columnsJson(kLaptopType, true);
    widen(columns, kAttributes, "id");
    return boost::json::serialize(boost::json::object{{"objectEntries", std::move(entries)},
                                                      {"objectTypeAttributes", std::move(columns)},
                                                      {"totalFilterCount", kObjects},
                                                      {"pageNumber", 1},
                                                      {"pageSize", kObjects},
                                                      {"pageObjectSize", kObjects}});
}

std::string flatTypes(const fake_jira::AssetStore &store)
{
    boost::json::array types;
    for (const fake_jira::StoreType &type : store.types()) {
        if (type.schemaId == 3)
            types.push_back(store.typeJson(type, true));
    }
    return boost::json::serialize(types);
}

/// The medians of reading `text` and of parsing it alone, in alternating rounds.
std::pair<double, double> measure(const std::string &text, const std::function<bool(const boost::json::value &)> &read)
{
    std::vector<double> reads;
    std::vector<double> parses;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        if (!read(boost::json::parse(text)))
            return {-1, -1};
        reads.push_back(double(timer.nsecsElapsed()) / 1e6);
        timer.restart();
        const boost::json::value bare = boost::json::parse(text);
        parses.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (bare.is_null())
            return {-1, -1};
    }
    return {median(reads), median(parses)};
}

void report(const char *what, const std::pair<double, double> &times)
{
    std::printf("%s: %.3f ms; bare parse %.3f ms: %.2fx (target: at most 3; medians of %d)\n", what, times.first,
                times.second, times.first / times.second, kRounds);
}

} // namespace

int main()
{
    // The store's own types, then top-level ones up to 1,000 in the IT schema.
    const fake_jira::AssetStore store(60, kTypes - 5);
    const auto page = measure(navlistPage(store), [](const boost::json::value &answer) {
        const NavlistPage read = AssetAnswers::navlistPage(answer, true);
        return read.objects.size() == kObjects && read.attributes.size() == kAttributes;
    });
    const auto types = measure(flatTypes(store), [](const boost::json::value &answer) {
        const auto read = AssetAnswers::objectTypes(answer, true);
        return read && read->size() >= kTypes;
    });
    if (page.first < 0 || types.first < 0) {
        std::fprintf(stderr, "an answer did not read as expected\n");
        return 2;
    }
    report("Assets navigation-list page, 25 objects of 30 attributes, read into records", page);
    report("Assets schema's flat list of 1,000 object types, read into records", types);
    return 0;
}
