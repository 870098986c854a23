/*
 * Drives the discovery component against a fake Jira site and checks what saving a view sends,
 * what the site then stores and what the component keeps. A typical test shapes the stored view
 * through siteView(), calls load(), edits the component's lists by hand and sends an event that
 * makes it save; updatesSent() then gives the requests and siteView() the stored result. Edits to
 * the stored view come before load(), because that is when the component reads it. Faults are
 * added after load(), so that they meet the save and not the loading.
 */
#include "discovery_bloc_fixture.h"

#include "support/fake_jira/fault.h"

#include <boost/json.hpp>

using namespace jpd;
using testing_support::waitUntil;
namespace json = boost::json;

namespace {

const QString gateway = QStringLiteral("/gateway/api/graphql");


// A field as the stored view names it. An update carries the bare key instead, so ref("status") on
// the site stands beside "status" in updatesSent().
json::object ref(const char *key)
{
    return {{"key", key}, {"__typename", "PolarisIdeaField"}};
}

// One saved filter as the view query reads it; numbers as the site sends them back.
json::object savedFilter(const char *key, const char *kind, json::array values)
{
    // Each value gets the same full set of members: {"stringValue": "10211"} gains numericValue
    // and operator as null. The round trip below compares whole objects, and to Boost.JSON an
    // absent member and a null one differ.
    for (json::value &value : values) {
        json::object &v = value.as_object();
        for (const char *member : {"stringValue", "numericValue", "operator"})
            if (!v.contains(member))
                v[member] = nullptr;
        v["__typename"] = "PolarisViewFilterValue";
    }
    return {{"type", kind}, {"field", ref(key)}, {"values", std::move(values)}, {"__typename", "PolarisViewFilter"}};
}

class ViewSavingTest : public JiraProductDiscoveryBlocTest
{
protected:
    // Gives the stored object itself, so an assignment changes what the next load() reads, and a
    // look after a save shows what the update left. The view must exist, since the pointer is
    // dereferenced at once.
    json::object &siteView(int n) { return *project().view(viewId(n)); }

    // The "update" inputs the site received for view updates, oldest first.
    QList<json::object> updatesSent() const
    {
        // Rebuilt from the recorded requests on each call, so a list taken earlier does not grow.
        // GraphQL operations share one path, which is why operationName decides; at() throws on a
        // body without that member.
        QList<json::object> updates;
        for (const auto &request : jira->requestsTo(gateway)) {
            const json::value body = json::parse(request.body.toStdString());
            if (body.at("operationName") == json::value("jira_polaris_UpdateView"))
                updates.append(body.at("variables").at("update").as_object());
        }
        return updates;
    }

    // Finds the field object the component itself uses, so an edit through the result reaches the
    // component. An unknown key gives nullptr, which the tests dereference unchecked: pass keys of
    // the project's fields.
    model::jpd_fields::FieldPtr field(const QString &key) const
    {
        for (const auto &candidate : bloc->projectFields)
            if (candidate->key == key)
                return candidate;
        return nullptr;
    }
};

TEST_F(ViewSavingTest, ASaveSendsTheChoicesAndKeepsWhatTheScreenDoesNotChange)
{
    // The test sets these members on the site and does not touch them again, so each has to return
    // in the update. groupBy and verticalGroupBy are separate: "status" stays in the first while
    // the choice of labels goes to the second.
    json::object &view = siteView(1);
    view["hidden"] = json::array{ref("customfield_10101")};
    view["groupBy"] = ref("status");
    view["groupValues"] = json::parse(R"([{"id":"10300","label":"Parking lot"}])");
    view["fieldRollups"] = json::parse(R"([{"field":"customfield_10100","rollup":"SUM"}])");
    view["layoutType"] = "COMPACT";
    // One entry names a field and one does not. The first is sent with the bare key "summary", the
    // second without a field member.
    view["tableColumnSizes"] = json::parse(R"([{"field":{"key":"summary"},"size":240},{"size":80}])");
    clock.setNowMs(1714555805123); // 2024-05-01T09:30:05.123Z
    load();
    // The key field is written "key" in the fields and the sorts.
    bloc->viewFields.append(field(QStringLiteral("issuekey")));
    // Goes behind the view's stored DESC sort on customfield_10100, so two sorts are expected in
    // that order. viewFields and sortFields point to the same field object, which now carries
    // isAscending.
    bloc->sortFields.append(field(QStringLiteral("issuekey")));
    bloc->sortFields.last()->isAscending = true;
    bloc->groupByField = field(QStringLiteral("labels"));
    // The edits above only change members in memory; this event makes the component turn them into
    // an update.
    send(FilterFieldsJiraProductDiscovery{});

    ASSERT_EQ(updatesSent().size(), 1);
    const json::object update = updatesSent().first();
    EXPECT_EQ(update.at("name"), json::value("All ideas"));
    EXPECT_EQ(update.at("emoji"), json::value("1f4a1"));
    EXPECT_EQ(update.at("fields"), json::parse(R"(["summary","status","customfield_10100","customfield_10103","labels","key"])"));
    EXPECT_EQ(update.at("sort"), json::parse(R"([{"order":"DESC","field":"customfield_10100"},{"order":"ASC","field":"key"}])"));
    EXPECT_EQ(update.at("verticalGroupBy"), json::value("labels"));
    EXPECT_EQ(update.at("hidden"), json::parse(R"(["customfield_10101"])"));
    EXPECT_EQ(update.at("groupBy"), json::value("status"));
    EXPECT_EQ(update.at("groupValues"), json::parse(R"([{"id":"10300","label":"Parking lot"}])"));
    // Not set by the test, yet sent as an empty array and not left out.
    EXPECT_EQ(update.at("verticalGroupValues"), json::array{});
    EXPECT_EQ(update.at("fieldRollups"), json::parse(R"([{"field":"customfield_10100","rollup":"SUM"}])"));
    EXPECT_EQ(update.at("layoutType"), json::value("COMPACT"));
    EXPECT_EQ(update.at("tableColumnSizes"), json::parse(R"([{"field":"summary","size":240},{"size":80}])"));
    EXPECT_EQ(update.at("lastViewedTimestamp"), json::value("2024-05-01T09:30:05.123Z"));
    EXPECT_EQ(update.at("enabledAutoSave"), json::value(true));
    // Members that an update must not carry. The loop prints the one that slipped in.
    for (const char *left : {"id", "__typename", "rank", "viewSetId", "visualizationType", "createdAt"})
        EXPECT_FALSE(update.contains(left)) << left;

    // The site keeps the view's own settings beside the new choices.
    EXPECT_EQ(view.at("hidden"), json::array{ref("customfield_10101")});
    EXPECT_EQ(view.at("groupBy"), ref("status"));
    EXPECT_EQ(view.at("layoutType"), json::value("COMPACT"));
    EXPECT_EQ(view.at("verticalGroupBy"), ref("labels"));
    // The component's own view holds the choices as the site does.
    ASSERT_TRUE(bloc->currentView->verticalGroupBy);
    EXPECT_EQ(bloc->currentView->verticalGroupBy->id, QStringLiteral("labels"));
    ASSERT_EQ(bloc->currentView->sort->size(), 2);
    EXPECT_EQ(bloc->currentView->sort->first().order, QStringLiteral("DESC"));
    EXPECT_EQ(bloc->currentView->sort->last().order, QStringLiteral("ASC"));
    // The component keeps the field's own key; only the update writes "key" for it.
    EXPECT_EQ(bloc->currentView->sort->last().field->id, QStringLiteral("issuekey"));
}

TEST_F(ViewSavingTest, AnEmojiGivenOrRemovedAndNoViewAtAll)
{
    EXPECT_FALSE(bloc->getGraphQLData()) << "no view before the load";
    load();
    // A null QString removes the emoji, while an argument left out keeps the current one.
    EXPECT_EQ(bloc->getGraphQLData(QStringLiteral("Renamed"), QString())->at("emoji"), json::value(nullptr));
    EXPECT_EQ(bloc->getGraphQLData(QStringLiteral("Renamed"))->at("name"), json::value("Renamed"));
    EXPECT_EQ(bloc->getGraphQLData(std::nullopt, QStringLiteral("1f680"))->at("emoji"), json::value("1f680"));
    // Still the stored emoji after calls that removed and replaced it, so building the data does
    // not change the view.
    EXPECT_EQ(bloc->getGraphQLData()->at("emoji"), json::value("1f4a1"));
}

TEST_F(ViewSavingTest, SavedFiltersOfEveryKindReadIntoChoicesAndSaveBackUnchanged)
{
    // Whole numbers are written as doubles because Boost.JSON holds 2.0 and 2 to be unequal, and
    // the final comparison is exact.
    const json::array saved{
        savedFilter("customfield_10103", "FIELD_IDENTITY", {{{"stringValue", "10211"}}}),
        savedFilter("customfield_10102", "FIELD_IDENTITY", {{{"stringValue", "10200"}}, {{"stringValue", "10202"}}}),
        savedFilter("labels", "FIELD_IDENTITY", {{{"stringValue", "mobile"}}, {{"stringValue", "retired-label"}}}),
        savedFilter("assignee", "FIELD_IDENTITY",
                    {{{"stringValue", "5b109f2e9729b51b54dc274d"}}, {{"stringValue", nullptr}}, {{"stringValue", "gone-account"}}}),
        savedFilter("status", "FIELD_IDENTITY", {{{"stringValue", "10301"}}, {{"stringValue", "10999"}}}),
        savedFilter("customfield_10100", "FIELD_NUMERIC",
                    {{{"numericValue", 2.0}, {"operator", "GTE"}}, {{"numericValue", 4.0}, {"operator", "LTE"}}}),
        savedFilter("customfield_10101", "FIELD_NUMERIC", {{{"numericValue", 40.0}, {"operator", "LT"}}}),
        savedFilter("customfield_10107", "INTERVAL", {{{"numericValue", 3.0}, {"operator", "START_BEFORE_NOW"}}}),
        savedFilter("customfield_10108", "FIELD_NUMERIC", {{{"numericValue", 1.0}, {"operator", "NEQ"}}}),
        savedFilter("customfield_10117", "FIELD_IDENTITY", {{{"stringValue", "draft"}}}),
    };
    siteView(1)["filter"] = saved;
    load();

    QStringList keys;
    for (const auto &f : bloc->filterFields)
        keys << f->key.value_or(QString());
    EXPECT_EQ(keys, QStringList({"customfield_10103", "customfield_10102", "labels", "assignee", "status", "customfield_10100",
                                 "customfield_10101", "customfield_10107", "customfield_10108", "customfield_10117"}));
    EXPECT_EQ(field("customfield_10103")->selectedOptions->first().value, QStringLiteral("Next"));
    EXPECT_EQ(field("customfield_10102")->selectedOptions->size(), 2);
    EXPECT_EQ(field("labels")->selectedLabels->at(1).matchingValue(), QStringLiteral("retired-label"));
    // Three stored values give three entries, in order. The first resolves to a person, the null
    // stringValue becomes an empty pointer, and an account that is not resolved still keeps its
    // id, so all three can be written back.
    const auto &people = *field("assignee")->selectedUsers;
    ASSERT_EQ(people.size(), 3);
    EXPECT_EQ(people.at(0)->displayName, QStringLiteral("Alex Rivera")) << "the site's people are known once the ideas are in";
    EXPECT_FALSE(people.at(1));
    EXPECT_EQ(people.at(2)->accountId, QStringLiteral("gone-account"));
    EXPECT_EQ(field("status")->selectedStatuses->at(0).name, QStringLiteral("Discovery"));
    // GTE 2.0 and LTE 4.0 fold into one choice, index 4, and must unfold into the same two values
    // on saving. LT gives 3, NEQ gives 1, and START_BEFORE_NOW of the INTERVAL filter gives 0, so
    // an index has meaning only together with the field's kind.
    EXPECT_EQ(field("customfield_10100")->operatorIndex, std::optional<qint64>(4));
    EXPECT_EQ(field("customfield_10101")->operatorIndex, std::optional<qint64>(3));
    EXPECT_EQ(field("customfield_10107")->operatorIndex, std::optional<qint64>(0));
    EXPECT_EQ(field("customfield_10108")->operatorIndex, std::optional<qint64>(1));

    send(FilterFieldsJiraProductDiscovery{});
    ASSERT_EQ(updatesSent().size(), 1);
    // Nothing was changed, so the save has to rebuild all ten filters from the choices read.
    // Arrays compare in order: a filter or value that moved would fail, while the order of members
    // inside an object does not count.
    EXPECT_EQ(siteView(1).at("filter"), saved) << json::serialize(siteView(1).at("filter"));
}

TEST_F(ViewSavingTest, ChoicesAreClearedBeforeTheNextViewIsRead)
{
    // GT reads as index 2 with 3 as its number; both have to be gone once the second view is
    // shown.
    siteView(1)["filter"] = json::array{savedFilter("customfield_10100", "FIELD_NUMERIC", {{{"numericValue", 3.0}, {"operator", "GT"}}})};
    load();
    ASSERT_EQ(field("customfield_10100")->operatorIndex, std::optional<qint64>(2));
    send(ChangeView{viewId(2)});
    // Looked up again after the switch, so the check is on the field the component uses now. A
    // leftover index would filter the second view by the first one's choice.
    EXPECT_FALSE(field("customfield_10100")->operatorIndex);
    EXPECT_EQ(field("customfield_10100")->filterNumber, 0);
}

// autoSave is what the site stores before load(). The name becomes the test's suffix, so it must
// be unique and hold only letters, digits and underscores.
struct AutoSaveCase
{
    const char *name;
    bool autoSave;
};

class AutoSaveSwitch : public ViewSavingTest, public ::testing::WithParamInterface<AutoSaveCase>
{
};

// With On, the change sends one update and the switch a second with false. With Off, the change
// stays on the device, and the switch's update is the first: it carries true together with the
// waiting "status".
TEST_P(AutoSaveSwitch, AChangeIsSentOnlyWithAutoSaveAndTheSwitchSavesEitherWay)
{
    siteView(1)["enabledAutoSave"] = GetParam().autoSave;
    load();
    bloc->groupByField = field(QStringLiteral("status"));
    send(FilterFieldsJiraProductDiscovery{});
    EXPECT_EQ(updatesSent().size(), GetParam().autoSave ? 1 : 0);
    // Either way the change is the shown view's.
    ASSERT_TRUE(bloc->currentView->verticalGroupBy);
    EXPECT_EQ(bloc->currentView->verticalGroupBy->id, QStringLiteral("status"));

    send(ToggleAutoEnableSave{});
    ASSERT_FALSE(updatesSent().isEmpty());
    EXPECT_EQ(updatesSent().last().at("enabledAutoSave"), json::value(!GetParam().autoSave));
    EXPECT_EQ(siteView(1).at("enabledAutoSave"), json::value(!GetParam().autoSave));
    EXPECT_EQ(siteView(1).at("verticalGroupBy"), ref("status")) << "the switch saves the change kept on the device";
}

INSTANTIATE_TEST_SUITE_P(BothWays, AutoSaveSwitch, ::testing::Values(AutoSaveCase{"On", true}, AutoSaveCase{"Off", false}),
                         [](const auto &info) { return std::string(info.param.name); });

// Three choices in a row give two updates: "status" is sent and held, "labels" is replaced while
// it waits, and "customfield_10103" goes out after the release.
TEST_F(ViewSavingTest, QuickAutoSavesSendOneAtATimeAndTheSiteKeepsTheLast)
{
    load();
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    // Only the first POST is held; the second update gets its answer straight away.
    jira->addFault("POST", gateway, fake_jira::Fault::normal().heldBy(hold).times(1));
    bloc->groupByField = field(QStringLiteral("status"));
    bloc->add(FilterFieldsJiraProductDiscovery{});
    // The first update must have left with "status" before groupByField changes again, or it could
    // carry a later choice.
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    bloc->groupByField = field(QStringLiteral("labels"));
    bloc->add(FilterFieldsJiraProductDiscovery{});
    bloc->groupByField = field(QStringLiteral("customfield_10103"));
    bloc->add(FilterFieldsJiraProductDiscovery{});
    // Revision 3 shows that all three changes were taken in, and the one still running is the held
    // save. Without this wait the count below could be read before the later events had a chance
    // to send.
    ASSERT_TRUE(waitUntil([&] { return loaded().revision >= 3 && bloc->runningCount() == 1; }));
    EXPECT_EQ(updatesSent().size(), 1) << "the next waits for the answer in flight";
    hold->release();
    ASSERT_TRUE(waitUntil([&] { return bloc->runningCount() == 0; }));
    const auto updates = updatesSent();
    ASSERT_EQ(updates.size(), 2) << "the one in between is never sent";
    EXPECT_EQ(updates.at(0).at("verticalGroupBy"), json::value("status"));
    EXPECT_EQ(updates.at(1).at("verticalGroupBy"), json::value("customfield_10103"));
    EXPECT_EQ(siteView(1).at("verticalGroupBy"), ref("customfield_10103"));
    EXPECT_FALSE(toasts.isVisible());
}

// arrange prepares the failure on the running fixture; the test calls it between load() and the
// save.
struct FailedUpdate
{
    const char *name;
    std::function<void(ViewSavingTest &)> arrange;
};

class RefusedUpdate : public ViewSavingTest, public ::testing::WithParamInterface<FailedUpdate>
{
};

TEST_P(RefusedUpdate, Toasts)
{
    load();
    GetParam().arrange(*this);
    send(ToggleAutoEnableSave{});
    // A dropped connection is tried again by the transport; the component sends once.
    EXPECT_FALSE(updatesSent().isEmpty());
    EXPECT_TRUE(toasts.isVisible());
    EXPECT_EQ(toasts.text(), JiraProductDiscoveryBloc::viewNotSavedMessage);
    EXPECT_EQ(toasts.kind(), Toasts::Kind::Error);
    // The device keeps its view; the site's stays.
    EXPECT_EQ(bloc->currentView->enabledAutoSave, std::optional<bool>(false));
    EXPECT_EQ(siteView(1).at("enabledAutoSave"), json::value(true));
}

// The first case fails one operation by its name inside the fake service. The other two work on
// any POST to the path: one answers with a GraphQL errors array and null data, the other gives no
// answer at all. The same message is expected for all three.
INSTANTIATE_TEST_SUITE_P(
    EachWay, RefusedUpdate,
    ::testing::Values(
        FailedUpdate{"SuccessFalse", [](ViewSavingTest &t) { t.jira->discovery()->failingOperations.insert(QStringLiteral("jira_polaris_UpdateView")); }},
        FailedUpdate{"ErrorsWithOk",
                     [](ViewSavingTest &t) {
                         t.jira->addFault("POST", gateway,
                                          fake_jira::Fault::answer(fake_jira::FakeResponse::json(
                                              R"({"errors":[{"message":"Not allowed","extensions":{"statusCode":403}}],"data":null})")));
                     }},
        FailedUpdate{"NoAnswer", [](ViewSavingTest &t) { t.jira->addFault("POST", gateway, fake_jira::Fault::drop()); }}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
