/*
 * Table-driven checks of how issue detail records are read from JSON and how an SLA cycle becomes
 * the strings its row is drawn with. The first table feeds each reader a record with one member of
 * the wrong kind and expects `model::ReadError`; a plain test then covers members that are absent
 * or null. The second table goes one step further: it parses a cycle, passes it to `slaRowLook`
 * and compares the whole look at once.
 */
#include "screens/issue_details_screen/common_functions/detail_values.h"
#include "screens/issue_details_screen/common_functions/sla_row_look.h"

#include "model/read_error.h"

#include <boost/json.hpp>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace detail_values;

struct ReaderCase
{
    const char *what;
    const char *json;
    // Type-erased, so that readers of different record types fit in one table.
    std::function<void(const boost::json::value &)> read;
};

class StrictReaderTest : public ::testing::TestWithParam<ReaderCase>
{
};

// One member of the wrong kind, checked or kept, fails the whole record.
TEST_P(StrictReaderTest, OneWrongMemberFailsTheRecord)
{
    const ReaderCase &row = GetParam();
    // The parse runs inside the expectation too: a row with malformed JSON throws Boost's own
    // error instead and fails, so a typo can't pass as a strict read.
    EXPECT_THROW(row.read(boost::json::parse(row.json)), model::ReadError) << row.what;
}

// Works for a type with a static `fromJson` taking a JSON value. The record is dropped, as only
// the throw matters.
template<typename T>
std::function<void(const boost::json::value &)> reader()
{
    return [](const boost::json::value &json) { (void)T::fromJson(json); };
}

// The bad member often sits deep in the record: in the first row the error has to travel from
// `millis` through the goal, the cycle and the list up to the response.
INSTANTIATE_TEST_SUITE_P(
    Table, StrictReaderTest,
    ::testing::Values(
        ReaderCase{"millis as text", R"({"values":[{"ongoingCycle":{"goalDuration":{"millis":"1","friendly":"1h"}}}]})",
                   reader<SlaResponse>()},
        ReaderCase{"a start time's epoch as text", R"({"values":[{"completedCycles":[{"startTime":{"epochMillis":"9"}}]}]})",
                   reader<SlaResponse>()},
        ReaderCase{"links self as number", R"({"values":[{"_links":{"self":3}}]})", reader<SlaResponse>()},
        ReaderCase{"size as text", R"({"size":"2"})", reader<SlaResponse>()},
        ReaderCase{"shareable as text", R"({"results":[{"id":"1","shareable":"yes"}]})", reader<RelatedArticlesResponse>()},
        ReaderCase{"an article that is not an object", R"({"results":["x"]})", reader<RelatedArticlesResponse>()},
        ReaderCase{"disabled as text", R"({"id":"1","value":"High","disabled":"no"})", reader<CustomField>()},
        ReaderCase{"a child's id as number", R"({"value":"A","child":{"id":5}})", reader<OptionWithChild>()},
        ReaderCase{"a description as number", R"({"id":"1","name":"Staff","description":4})", reader<Security>()},
        ReaderCase{"a key as number", R"({"id":"1","key":7,"name":"Ops"})", reader<TempoAccountField>()}));

TEST(StrictReaders, AbsentOrNullMembersAreAccepted)
{
    // Absent `values` leaves an unset member, while absent `results` below gives an empty list.
    EXPECT_FALSE(SlaResponse::fromJson(boost::json::parse(R"({"size":0})")).values) << "no values is none";
    EXPECT_TRUE(RelatedArticlesResponse::fromJson(boost::json::parse("{}")).results.isEmpty());
    const auto option = OptionWithChild::fromJson(boost::json::parse(
        R"({"value":"A","id":"1","child":{"value":"B","id":"2","child":{"value":"C","id":"3","child":null}}})"));
    // Fatal, because the next lines dereference both levels.
    ASSERT_TRUE(option.child && option.child->child);
    EXPECT_EQ(option.child->child->value, QStringLiteral("C"));
    EXPECT_FALSE(option.child->child->child);
    // A null name stays unset and does not turn into an empty string.
    EXPECT_EQ(Security::fromJson(boost::json::parse(R"({"id":"1","name":null})")).name, std::nullopt);
}

struct SlaCase
{
    const char *what;
    const char *cycle;
    bool running;
    // Filled by position, so the order of the strings matters. The last two are the remaining time
    // and the goal.
    SlaRowLook look;
};

class SlaRowTest : public ::testing::TestWithParam<SlaCase>
{
};

TEST_P(SlaRowTest, DrawsTheCycleState)
{
    const SlaCase &row = GetParam();
    const auto json = boost::json::parse(row.cycle);
    // `running` picks the cycle type and with it the overload: a breached cycle gets "clock" while
    // running but "cross" once completed.
    const SlaRowLook look = row.running ? slaRowLook(OngoingCycle::fromJson(json)) : slaRowLook(CompletedCycle::fromJson(json));
    EXPECT_EQ(look, row.look) << row.what;
}

// Missing times differ: without `remainingTime` the text is empty, without `goalDuration` it reads
// "within No time added". An absent `breached` counts as not breached.
INSTANTIATE_TEST_SUITE_P(
    Table, SlaRowTest,
    ::testing::Values(
        SlaCase{"paused wins over breached",
                R"({"paused":true,"breached":true,"remainingTime":{"friendly":"1h"},"goalDuration":{"friendly":"4h"}})",
                true,
                {"PausedSla", "BreachedSla", "GrayText", "pause", "white", "1h", "within 4h"}},
        SlaCase{"running breached", R"({"breached":true,"remainingTime":{"friendly":"-2h"}})", true,
                {"RedColor", "BreachedSla", "BreachedSlaText", "clock", "BreachedSla", "-2h", "within No time added"}},
        SlaCase{"running on time", R"({"goalDuration":{"friendly":"8h"}})", true,
                {"TextFieldBackground", "Background", "BreachedSlaText", "clock", "BreachedSlaText", "", "within 8h"}},
        SlaCase{"completed breached", R"({"breached":true,"goalDuration":{"friendly":"2h"}})", false,
                {"TextFieldBackground", "Background", "RedColor", "cross", "RedColor", "", "within 2h"}},
        SlaCase{"completed without breached is met", R"({"remainingTime":{"friendly":"30m"}})", false,
                {"TextFieldBackground", "Background", "SlaAccepted", "check", "SlaAccepted", "30m",
                 "within No time added"}}));

} // namespace
