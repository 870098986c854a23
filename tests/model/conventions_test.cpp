// The shared reading and writing rules, checked across many record types.
#include "model_test_support.h"

#include "model/assignee.h"
#include "model/attachment.h"
#include "model/component.h"
#include "model/epic.h"
#include "model/instance_field.h"
#include "model/issue_list.h"
#include "model/issue_type.h"
#include "model/json_reader.h"
#include "model/priority.h"
#include "model/reporter.h"
#include "model/screen_order/tab_response.h"
#include "model/time_tracking.h"
#include "model/transitions.h"
#include "model/voter.h"
#include "model/watcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

using namespace model;

namespace {

struct StrictnessCase
{
    const char *name;
    std::function<void(const boost::json::value &)> read;
    const char *json;
    bool fails;
};

template <class T>
std::function<void(const boost::json::value &)> reader()
{
    return [](const boost::json::value &value) { (void)T::fromJson(value); };
}

class Strictness : public ::testing::TestWithParam<StrictnessCase>
{
};

TEST_P(Strictness, MistypedValuesFailTheWholeRecord)
{
    const StrictnessCase &c = GetParam();
    if (c.fails)
        EXPECT_THROW(c.read(json(c.json)), ReadError) << c.name;
    else
        EXPECT_NO_THROW(c.read(json(c.json))) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Strictness,
    ::testing::Values(
        StrictnessCase{"integer 3 is an integer", reader<StatusCategory>(), R"({"id":3})", false},
        StrictnessCase{"integer 3.0 is not", reader<StatusCategory>(), R"({"id":3.0})", true},
        StrictnessCase{"exponent is not an integer", reader<TimeTracking>(), R"({"timeSpentSeconds":1e3})", true},
        StrictnessCase{"integer given text", reader<IssueType>(), R"({"avatarId":"10"})", true},
        StrictnessCase{"integer beyond 64 bits", reader<IssueType>(), R"({"avatarId":18446744073709551615})", true},
        StrictnessCase{"text given a number", reader<Priority>(), R"({"name":5})", true},
        StrictnessCase{"text given an object", reader<Priority>(), R"({"id":{}})", true},
        StrictnessCase{"as-text takes a number", reader<Status>(), R"({"id":10001})", false},
        StrictnessCase{"as-text takes an object", reader<Component>(), R"({"projectId":{"a":1}})", false},
        StrictnessCase{"flag given text", reader<IssueType>(), R"({"subtask":"true"})", true},
        StrictnessCase{"flag given a number", reader<IssueType>(), R"({"subtask":1})", true},
        StrictnessCase{"nested record given text", reader<IssueType>(), R"({"avatar":"x"})", true},
        StrictnessCase{"nested record failing inside", reader<Status>(), R"({"statusCategory":{"id":"4"}})", true},
        StrictnessCase{"list given an object", reader<IssueType>(), R"({"statuses":{}})", true},
        StrictnessCase{"null element of a list", reader<IssueType>(), R"({"statuses":[{"id":"1"},null]})", true},
        StrictnessCase{"text list with a number", reader<InstanceField>(), R"({"clauseNames":["a",1]})", true},
        StrictnessCase{"record given an array", reader<Priority>(), R"([])", true},
        StrictnessCase{"record given null", reader<Priority>(), R"(null)", true},
        StrictnessCase{"attachment size with fraction", reader<Attachment>(), R"({"size":10.5})", true},
        StrictnessCase{"attachment without size", reader<Attachment>(), R"({"id":"1"})", true},
        StrictnessCase{"attachment with null size", reader<Attachment>(), R"({"size":null})", true},
        StrictnessCase{"epic without colour", reader<Epic>(), R"({"id":1,"key":"E-1"})", true},
        StrictnessCase{"watcher without avatars", reader<Watcher>(), R"({"self":"u"})", true},
        StrictnessCase{"voter with null avatars", reader<Voter>(), R"({"avatarUrls":null})", true},
        StrictnessCase{"tab position 2.5", reader<screen_order::TabResponse>(), R"({"position":2.5})", true},
        StrictnessCase{"transition id text", reader<Transitions>(), R"({"id":"31"})", false},
        StrictnessCase{"transition id not a number", reader<Transitions>(), R"({"id":"abc"})", true},
        StrictnessCase{"transition id decimal", reader<Transitions>(), R"({"id":31.5})", true},
        StrictnessCase{"instance field schema not an object", reader<InstanceField>(), R"({"schema":"string"})",
                       true}),
    [](const ::testing::TestParamInfo<StrictnessCase> &info) {
        std::string name;
        for (const char *c = info.param.name; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST(AbsentAndNull, GiveTheSameRecord)
{
    const auto allNull = json(R"({"self":null,"key":null,"accountId":null,"name":null,"emailAddress":null,
        "picture":null,"avatarUrls":null,"displayName":null,"active":null,"timeZone":null})");
    EXPECT_EQ(text(JiraUser::fromJson(allNull).toJson()), text(JiraUser::fromJson(json("{}")).toJson()));

    const auto statusNull = json(R"({"self":null,"id":null,"statusCategory":null})");
    EXPECT_EQ(text(Status::fromJson(statusNull).toJson()), text(Status::fromJson(json("{}")).toJson()));

    const auto typeNull = json(R"({"statuses":null,"avatarId":null,"subtask":null})");
    const IssueType fromNull = IssueType::fromJson(typeNull);
    EXPECT_TRUE(fromNull.statuses.isEmpty());
    EXPECT_EQ(text(fromNull.toJson()), text(IssueType::fromJson(json("{}")).toJson()));
}

// The reader looks for the next key just after the member it found last, or among the keys it
// located up front; whatever the order of the reading, it must find what the object holds and
// nothing else, in small objects and in large ones.
TEST(Reading, FindsEveryMemberInAnyOrder)
{
    for (const int size : {1, 3, 18, 19, 40}) {
        boost::json::object object;
        std::vector<std::string> keys;
        for (int n = 0; n < size; ++n) {
            keys.push_back("k" + std::to_string(n));
            object[keys.back()] = n;
        }
        // A key too long for the located keys' length filter.
        keys.push_back(std::string(70, 'k'));
        object[keys.back()] = -1;
        const std::string longAbsent(80, 'k');
        // Every other key with absent ones, and all keys, more than a reader locates.
        std::vector<std::string_view> someLocated = {"k0x", longAbsent};
        for (std::size_t n = 0; n < keys.size(); n += 2)
            someLocated.push_back(keys[n]);
        const std::vector<std::string_view> allLocated(keys.begin(), keys.end());
        std::vector<std::string> reversed(keys.rbegin(), keys.rend());
        std::vector<std::string> mixed;
        for (int n = 0; n < size; ++n)
            mixed.push_back(keys[std::size_t(n * 7 % size)]);
        // Absent keys, one a prefix of a present one and one longer, between present ones.
        std::vector<std::string> withAbsent;
        for (const std::string &key : keys) {
            withAbsent.push_back(key);
            withAbsent.push_back(key + "x");
            withAbsent.push_back("k");
        }
        std::vector<std::string> repeated = {keys.back(), keys.back(), keys.front(), keys.back()};
        for (const auto &order : {keys, reversed, mixed, withAbsent, repeated}) {
            const JsonReader plain(object, "Probe");
            const JsonReader someFound(object, "Probe", someLocated);
            const JsonReader allFound(object, "Probe", allLocated);
            for (const JsonReader *r : {&plain, &someFound, &allFound}) {
                for (const std::string &key : order) {
                    const boost::json::value *expected = object.if_contains(key);
                    const OptInt read = r->integer(key);
                    EXPECT_EQ(read.has_value(), expected != nullptr) << size << " " << key;
                    if (expected && read) {
                        EXPECT_EQ(*read, expected->as_int64()) << size << " " << key;
                    }
                }
            }
        }
    }
}

// Keys are compared a word at a time: keys of one length that differ in any single byte must be
// told apart, whatever the length.
TEST(Reading, TellsKeysApartByEveryByte)
{
    for (std::size_t length = 1; length <= 24; ++length) {
        const std::string base(length, 'a');
        boost::json::object object;
        std::vector<std::string> keys{base};
        for (std::size_t at = 0; at < length; ++at) {
            std::string variant = base;
            variant[at] = 'b';
            keys.push_back(variant);
        }
        for (std::size_t n = 0; n < keys.size(); ++n)
            object[keys[n]] = std::int64_t(n);
        std::string absent = base;
        absent[length / 2] = 'c';
        const JsonReader r(object, "Probe");
        for (std::size_t n = keys.size(); n > 0; --n) {
            EXPECT_EQ(r.integer(keys[n - 1]), OptInt(std::int64_t(n - 1))) << keys[n - 1];
        }
        EXPECT_EQ(r.integer(absent), std::nullopt) << absent;
    }
}

// Within a SharedTexts scope a text read again is the one made before; every text keeps its own
// content, whatever its length or bytes, and outlives the scope.
TEST(SharedTexts, ShareRepeatedTextsAndKeepEveryTextsContent)
{
    std::vector<std::string> sources;
    // Enough distinct texts to fill the table past its bound, of every length it shares and more.
    for (int n = 0; n < 70000; ++n)
        sources.push_back(std::string(std::size_t(n % 100), 'x') + std::to_string(n));
    sources.push_back("Zo\xc3\xab M\xc3\xbcller");
    // Non-ASCII bytes only in the last, partial word of a text.
    sources.push_back("abcdefgh\xc3\xa9");
    sources.push_back("abcdefghijklmno\xc3\xa9");
    sources.push_back(std::string(200, 'y'));
    sources.push_back("");
    std::vector<QString> first;
    std::vector<QString> second;
    {
        const SharedTexts shared;
        {
            const SharedTexts nested;
            for (const std::string &source : sources)
                first.push_back(JsonReader::toQString(source));
        }
        for (const std::string &source : sources)
            second.push_back(JsonReader::toQString(source));
    }
    for (std::size_t n = 0; n < sources.size(); ++n) {
        const QString expected = QString::fromUtf8(sources[n].data(), qsizetype(sources[n].size()));
        ASSERT_EQ(first[n], expected) << n;
        ASSERT_EQ(second[n], expected) << n;
        ASSERT_EQ(first[n].isNull(), JsonReader::toQString(sources[n]).isNull()) << n;
    }
    EXPECT_EQ(first[70000], QStringLiteral("Zo\u00eb M\u00fcller"));
    EXPECT_EQ(first[70001], QStringLiteral("abcdefgh\u00e9"));
    EXPECT_EQ(first[70002], QStringLiteral("abcdefghijklmno\u00e9"));
    // The first texts made it into the table; the nested scope's end did not empty it.
    EXPECT_TRUE(first[1].isSharedWith(second[1]));
    EXPECT_TRUE(first[90].isSharedWith(second[90]));
    // Outside a scope every reading makes its own text.
    EXPECT_FALSE(JsonReader::toQString(sources[1]).isSharedWith(JsonReader::toQString(sources[1])));
}

TEST(SharedTexts, IssuesOfOneListShareTheirRepeatedTexts)
{
    const IssueList list = IssueList::fromJson(json(R"({"issues":[
        {"id":"1","key":"K-1","fields":{"assignee":{"name":"jdoe","displayName":"John Doe"}}},
        {"id":"2","key":"K-2","fields":{"assignee":{"name":"jdoe","displayName":"John Doe"}}}]})"));
    ASSERT_EQ(list.issues.size(), 2);
    const QString first = *list.issues[0]->fields->assignee->displayName;
    const QString second = *list.issues[1]->fields->assignee->displayName;
    EXPECT_EQ(first, QStringLiteral("John Doe"));
    EXPECT_TRUE(first.isSharedWith(second));
}

TEST(Writing, EmptyFieldsAreWrittenAsNullInTheFixedOrder)
{
    EXPECT_EQ(text(JiraUser().toJson()),
              R"({"self":null,"key":null,"displayName":null,"accountId":null,"name":null,)"
              R"("emailAddress":null,"avatarUrls":null,"active":null,"timeZone":null})");
    EXPECT_EQ(text(Status().toJson()),
              R"({"self":null,"description":null,"iconUrl":null,"name":null,"id":null,"statusCategory":null})");
    EXPECT_EQ(text(TimeTracking().toJson()),
              R"({"originalEstimate":null,"remainingEstimate":null,"originalEstimateSeconds":null,)"
              R"("remainingEstimateSeconds":null,"timeSpent":null,"timeSpentSeconds":null})");
}

TEST(Writing, RecordsReadBackWhatTheyWrote)
{
    const auto status = Status::fromJson(json(R"({"self":"s","description":"d","iconUrl":"i","name":"Open",
        "id":"1","statusCategory":{"self":"c","id":2,"key":"new","colorName":"blue-gray","name":"To Do"}})"));
    const std::string written = text(status.toJson());
    EXPECT_EQ(written, R"({"self":"s","description":"d","iconUrl":"i","name":"Open","id":"1",)"
                       R"("statusCategory":{"self":"c","id":2,"key":"new","colorName":"blue-gray","name":"To Do"}})");
    EXPECT_EQ(text(Status::fromJson(json(written)).toJson()), written);

    const auto user = Assignee::fromJson(json(R"({"self":"u","name":"jdoe","accountId":"a","key":"k",
        "avatarUrls":{"48x48":"l","24x24":"s","32x32":"m"},"displayName":"Jane","active":true,"timeZone":"UTC"})"));
    const std::string userText = text(user.toJson());
    EXPECT_EQ(userText, R"({"self":"u","key":"k","displayName":"Jane","accountId":"a","name":"jdoe",)"
                        R"("emailAddress":null,"avatarUrls":{"48x48":"l","24x24":"s","32x32":"m"},)"
                        R"("active":true,"timeZone":"UTC"})");
    EXPECT_EQ(text(Assignee::fromJson(json(userText)).toJson()), userText);
}

TEST(Copying, NeverEmptiesAField)
{
    Status status = Status::fromJson(json(R"({"id":"1","name":"Open"})")).copyWith(true);
    const Status kept = status.copyWith(std::nullopt);
    EXPECT_EQ(kept.isSelected, OptBool(true));
    EXPECT_EQ(kept.name, OptString(QStringLiteral("Open")));

    TimeTracking tracking;
    tracking.originalEstimate = QStringLiteral("1d");
    tracking.remainingEstimate = QStringLiteral("4h");
    tracking.timeSpentSeconds = 3600;
    const TimeTracking copy = tracking.copyWith();
    EXPECT_EQ(text(copy.toJson()), text(tracking.toJson()));
    const TimeTracking logged = tracking.copyWith(QStringLiteral("2h"), 7200, std::nullopt, 10800);
    EXPECT_EQ(logged.originalEstimate, OptString(QStringLiteral("1d")));
    EXPECT_EQ(logged.remainingEstimateSeconds, OptInt(7200));
    EXPECT_EQ(logged.timeSpentSeconds, OptInt(10800));

    const Component component = Component::fromJson(json(R"({"id":5,"name":"UI","description":"old"})"));
    const Component unchanged = component.copyWith(std::nullopt, std::nullopt);
    EXPECT_EQ(unchanged.name, OptString(QStringLiteral("UI")));
    EXPECT_EQ(unchanged.description, OptString(QStringLiteral("old")));

    InstanceField field = InstanceField::fromJson(json(R"({"id":"summary"})")).copyWith(std::nullopt, std::nullopt,
        std::nullopt, std::nullopt, boost::json::value("text"));
    const InstanceField chosen = field.copyWith(std::nullopt, true, std::nullopt, std::nullopt, boost::json::value());
    EXPECT_EQ(chosen.value, boost::json::value("text"));
    EXPECT_EQ(chosen.chosen, OptBool(true));
    EXPECT_EQ(chosen.order, OptInt(0));
    EXPECT_EQ(chosen.asc, OptBool(false));
}

TEST(Equality, HoldsOnlyWithinOneExactRecordType)
{
    const auto object = json(R"({"displayName":"Someone"})");
    EXPECT_EQ(JiraUser::empty(), JiraUser::fromJson(object));
    EXPECT_NE(JiraUser::empty(), Assignee::fromJson(object));
    EXPECT_NE(static_cast<const JiraUser &>(Assignee::fromJson(object)), Reporter::fromJson(object));
    EXPECT_EQ(Assignee::fromJson(object), Assignee::fromJson(json(R"({"displayName":"Other"})")));
    EXPECT_EQ(qHash(JiraUser::empty()), qHash(JiraUser::fromJson(object)));

    const auto self = json(R"({"self":"https://jira/u/1","name":"a","key":"k","avatarUrls":{}})");
    const Watcher watching = Watcher::fromJson(self).copyWith(true);
    EXPECT_EQ(watching, Watcher::fromJson(self));
    EXPECT_EQ(qHash(watching), qHash(Watcher::fromJson(self)));
    Watcher otherKey = watching;
    otherKey.key = QStringLiteral("k2");
    EXPECT_NE(watching, otherKey);
    EXPECT_NE(static_cast<const JiraUser &>(Watcher::fromJson(self)), Voter::fromJson(self));

    EXPECT_EQ(Priority::fromJson(json(R"({"id":"2","name":"High"})")),
              Priority::fromJson(json(R"({"id":"2","name":"Highest"})")));
    EXPECT_NE(qHash(Priority::fromJson(json(R"({"id":"2"})"))), qHash(Priority::fromJson(json(R"({"id":"3"})"))));
}

} // namespace
