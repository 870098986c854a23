/*
 * Drives a create form through its widgets and checks the request it would send for one field
 * split into three dependent columns. Each test shows the form, picks options column by column,
 * then compares the texts on screen and the JSON that sendCreate returns. The whole suite runs
 * once per site kind, chosen by the bool parameter. Both tests end by dropping the form object and
 * requiring that no warnings were logged.
 */
#include "field_form_fixture.h"

#include "core_widgets/fields/models/element_connect_field_model.h"

#include "support/fake_jira/element_connect_routes.h"

namespace {

using fake_jira::ElementConnectRoutes;
using testing_support::warnings;

const QString kPlace = QString::fromLatin1(ElementConnectRoutes::placeFieldId);

// The Operations project's create form, whose external-data field offers a continent, a
// country and a city in three columns, on Cloud and Data Center.
class MultiColumnFormTest : public FieldFormFixture, public testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        // These values are assigned ahead of the base SetUp so that they are in place when it
        // runs. The parameter is true for Cloud and false for Data Center.
        cloud = GetParam();
        projectKey = QString::fromLatin1(ElementConnectRoutes::placeProjectKey);
        projectId = QString::fromLatin1(ElementConnectRoutes::placeProjectId);
        FieldFormFixture::SetUp();
    }

    // The result is null when the form has no such field or the field has another model type, so
    // tests assert it before they dereference it.
    std::shared_ptr<ElementConnectFieldModel> place() const
    {
        return std::dynamic_pointer_cast<ElementConnectFieldModel>(modelOf(kPlace));
    }
};

TEST_P(MultiColumnFormTest, EachPickNarrowsTheNextColumnAndTheRequestCarriesOnlyWhatStillAgrees)
{
    // A fatal assertion inside a helper returns only from that helper. The wrapper ends the test
    // as well, so later lines don't run against a form that never came up.
    ASSERT_NO_FATAL_FAILURE(showForm());
    ASSERT_TRUE(place()) << "the form holds the field of three columns";
    ASSERT_EQ(place()->columns.size(), 3u);

    // The options were asked for once, for this field in this form's project and type.
    const auto asked = site->requestsTo(QStringLiteral("/rest/nfeed/3.0/nFeed/field/input/options"));
    // The count is asserted fatally because last() below needs a list that isn't empty.
    ASSERT_EQ(asked.size(), 1);
    const boost::json::object body =
        boost::json::parse(std::string_view(asked.last().body.constData(), std::size_t(asked.last().body.size()))).as_object();
    EXPECT_EQ(body.at("customFieldId"), kPlace.toStdString().c_str());
    // Both sides are compared as parsed JSON, so the order of the keys in the request doesn't
    // matter.
    EXPECT_EQ(body.at("fieldContext"), boost::json::parse(R"({"issueCreateProjectId":"10001","issueCreateIssueTypeId":"10001"})"));
    EXPECT_EQ(body.at("view"), "EDIT");

    // Untouched, each column shows its placeholder.
    expectColumnsShow(kPlace, {QStringLiteral("Filter With"), QStringLiteral("Filter With"), QStringLiteral("Please Select")});
    EXPECT_TRUE(itemWithText(columnOf(kPlace, 0), QStringLiteral("Place"))) << "the first column carries the label";

    // Column by column, each offers what agrees with the picks before it.
    type(part(QStringLiteral("summary"), QStringLiteral("textFieldInput")), QStringLiteral("Visit"));
    // The list holds the options the column is expected to offer, and the last argument is the one
    // to pick.
    ASSERT_NO_FATAL_FAILURE(pickInColumn(kPlace, 0, {QStringLiteral("Europe"), QStringLiteral("Asia")}, QStringLiteral("Europe")));
    ASSERT_NO_FATAL_FAILURE(pickInColumn(kPlace, 1, {QStringLiteral("France")}, QStringLiteral("France")));
    ASSERT_NO_FATAL_FAILURE(pickInColumn(kPlace, 2, {QStringLiteral("Paris"), QStringLiteral("Lyon")}, QStringLiteral("Lyon")));
    expectColumnsShow(kPlace, {QStringLiteral("Europe"), QStringLiteral("France"), QStringLiteral("Lyon")});
    ASSERT_FALSE(host.updates.empty());
    // Only the latest report is compared, so the number of reports made while typing and picking
    // stays open.
    EXPECT_EQ(host.updates.back(), std::make_pair(ScreensEnum::CreateScreen, indexOf(kPlace)));
    const boost::json::object first = sendCreate();
    ASSERT_TRUE(first.contains(kPlace.toStdString()));
    EXPECT_EQ(first.at(kPlace.toStdString()), boost::json::parse(R"(["Europe","France","Lyon"])"));

    // Another continent: the country and the city it no longer offers go back to their placeholders.
    ASSERT_NO_FATAL_FAILURE(pickInColumn(kPlace, 0, {QStringLiteral("Europe"), QStringLiteral("Asia")}, QStringLiteral("Asia")));
    expectColumnsShow(kPlace, {QStringLiteral("Asia"), QStringLiteral("Filter With"), QStringLiteral("Please Select")});
    // The city is left unpicked on purpose, so the next request mixes two picks with one untouched
    // column.
    ASSERT_NO_FATAL_FAILURE(pickInColumn(kPlace, 1, {QStringLiteral("Japan")}, QStringLiteral("Japan")));
    const boost::json::object second = sendCreate();
    SCOPED_TRACE(boost::json::serialize(second));
    ASSERT_TRUE(second.contains(kPlace.toStdString()));
    // A column without a pick is sent as an empty object, which keeps the array at three entries
    // with each column at its own position.
    EXPECT_EQ(second.at(kPlace.toStdString()), boost::json::parse(R"(["Asia","Japan",{}])"))
        << "no stale city of the first continent";
    EXPECT_EQ(second.at("summary"), "Visit");

    // The form goes first so that warnings raised while it is torn down are counted too.
    object.reset();
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join(QLatin1Char('\n')).toStdString();
}

TEST_P(MultiColumnFormTest, APrefilledFieldSendsNothingUntilAPickWhetherItsOptionIsFoundOrGone)
{
    struct Case
    {
        const char *name;
        const char *option;
        QStringList shown;
    };
    // Option id "2" resolves to Europe, France and Lyon. No option has id "9", so that prefill
    // leaves all three columns at their placeholders.
    const Case cases[] = {
        {"found", "2", {QStringLiteral("Europe"), QStringLiteral("France"), QStringLiteral("Lyon")}},
        {"gone", "9", {QStringLiteral("Filter With"), QStringLiteral("Filter With"), QStringLiteral("Please Select")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The form of the previous case is dropped before the prefill changes and a new form is
        // shown.
        object.reset();
        const boost::json::array ids{boost::json::string(c.option)};
        prefill = {{kPlace.toStdString(), boost::json::object{{"value", ids}, {"wantedValue", ids}}}};
        ASSERT_NO_FATAL_FAILURE(showForm());
        ASSERT_TRUE(place()) << "the field is on the form";
        expectColumnsShow(kPlace, c.shown);
        type(part(QStringLiteral("summary"), QStringLiteral("textFieldInput")), QStringLiteral("Visit"));

        // Only the typed summary may appear here, even in the "found" case where the columns
        // already show three texts.
        const boost::json::object untouched = sendCreate();
        EXPECT_TRUE(untouched.contains("summary"));
        EXPECT_FALSE(untouched.contains(kPlace.toStdString())) << "a value only prefilled is not sent";

        // A pick of another continent drops the prefilled country and city.
        ASSERT_NO_FATAL_FAILURE(pickInColumn(kPlace, 0, {QStringLiteral("Europe"), QStringLiteral("Asia")}, QStringLiteral("Asia")));
        expectColumnsShow(kPlace, {QStringLiteral("Asia"), QStringLiteral("Filter With"), QStringLiteral("Please Select")});
        const boost::json::object picked = sendCreate();
        ASSERT_TRUE(picked.contains(kPlace.toStdString()));
        // Both cases end alike: one pick sends the field, and the two columns after it go out as
        // empty objects.
        EXPECT_EQ(picked.at(kPlace.toStdString()), boost::json::parse(R"(["Asia",{},{}])"));
    }

    object.reset();
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Sites, MultiColumnFormTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool> &info) { return info.param ? "Cloud" : "DataCenter"; });

} // namespace
