/*
 * Turns issue answers into prefill values for an edit form and checks the text to show ("value")
 * against the data to send back ("wantedValue"). A fake site answers the follow-up lookups for the
 * epic, the Tempo accounts and the asset objects, so a test changes an outcome by registering
 * another reply before it parses. The same issue is read as Data Center and as Cloud, since some
 * fields are resolved differently there. The last test carries the prefill on through the form
 * builder to the description's editor model.
 */
#include "field_test_support.h"

#include "core_widgets/fields/builders/handle_fields_screen.h"
#include "core_widgets/fields/builders/parse_issue_values.h"
#include "core_widgets/fields/models/markdown_field_model.h"

#include "support/rest/family_test_fixture.h"
#include "network/extensions/attachments/issue_links_api_calls.h"
#include "network/extensions/issues/issue_details_api_calls.h"
#include "network/extensions/search/element_connect_api_calls.h"
#include "network/extensions/search/search_api_calls.h"
#include "network/extensions/tempo/tempo_api_calls.h"
#include "support/fake_jira/tempo_routes.h"
#include "support/await.h"
#include "support/manual_clock.h"

#include <gtest/gtest.h>

namespace {

using testing_support::await;

// Shortens the route setups; whatever else a Reply holds keeps its default.
Reply reply(int status, const char *body)
{
    Reply made;
    made.status = status;
    made.body = body;
    return made;
}

// One issue answer with the fields the prefill knows and some it must skip.
const char *issueAnswer = R"j({"key":"TRL-7","fields":{
    "summary":"Crash on start",
    "priority":{"id":"2","name":"High","iconUrl":"https://jira.example/high.svg"},
    "reporter":{"name":"jdoe","displayName":"John Doe"},
    "created":"2024-05-01T13:45:12.000+0200",
    "parent":{"key":"TRL-1"},
    "customfield_10008":"EPIC-1",
    "customfield_10020":[{"id":37,"name":"Sprint 2, late","state":"active"}],
    "customfield_10021":["com.atlassian.greenhopper.service.sprint.Sprint@1[id=37,rapidViewId=1,name=Sprint 2,goal=]"],
    "customfield_10100":["Laptop 12 (ITAM-123)","Printer (ITAM-7)"],
    "customfield_10200":null,
    "customfield_10300":"no schema",
    "customfield_10400":"unknown kind",
    "environment":"Linux",
    "customfield_10500":{"id":11,"value":"11"},
    "customfield_10501":{"id":99,"value":"99"}},
  "schema":{
    "summary":{"type":"string","system":"summary"},
    "priority":{"type":"priority","system":"priority"},
    "reporter":{"type":"user","system":"reporter"},
    "created":{"type":"datetime","system":"created"},
    "parent":{"type":"issuelink","system":"parent"},
    "customfield_10008":{"type":"any","custom":"com.pyxis.greenhopper.jira:gh-epic-link","customId":10008},
    "customfield_10020":{"type":"array","custom":"com.pyxis.greenhopper.jira:gh-sprint","customId":10020},
    "customfield_10021":{"type":"array","custom":"com.pyxis.greenhopper.jira:gh-sprint","customId":10021},
    "customfield_10100":{"type":"any","custom":"com.riadalabs.jira.plugins.insight:rlabs-customfield-default-object"},
    "customfield_10200":{"type":"string","custom":"com.atlassian.jira.plugin.system.customfieldtypes:textfield"},
    "customfield_10400":{"type":"string","custom":"com.example:unknown"},
    "environment":{"type":"string","system":"environment"},
    "customfield_10500":{"type":"option","custom":"com.tempoplugin.tempo-accounts:accounts.customfield"},
    "customfield_10501":{"type":"option","custom":"com.tempoplugin.tempo-accounts:accounts.customfield"}},
  "names":{},"renderedFields":{}})j";

// The epic's shown name is found through "names": customfield_10011 is the one called "Epic Name",
// so "Payments" is expected and not the summary "Big".
const char *epicAnswer = R"({"key":"EPIC-1","fields":{"summary":"Big","customfield_10011":"Payments"},
  "names":{"summary":"Summary","customfield_10011":"Epic Name"},"schema":{},"renderedFields":{}})";

class ParseIssueValuesTest : public FamilyTestFixture
{
protected:
    void SetUp() override
    {
        // Comes first, because the lines below use the site and the API object of the base
        // fixture.
        FamilyTestFixture::SetUp();
        details.emplace(api, QStringLiteral("/plugins/servlet/trelliq/"), base(*site) + QStringLiteral("/gateway"));
        // The default answer; a test that registers the same path again gets its own reply
        // instead.
        on(*site, QStringLiteral("/rest/api/2/issue/EPIC-1"), reply(200, epicAnswer));
        fake_jira::TempoRoutes::install(*site);
    }

    // Parses issueAnswer afresh for the given kind of Jira; replies and the time zone must be set
    // before the call.
    boost::json::object parse(bool cloud)
    {
        // The fixture and the session each hold the kind of Jira, so both are set and have to
        // agree.
        setCloud(cloud);
        session.cloud = cloud;
        ParseIssueValues values(QStringLiteral("TRL-7"), model::IssuesDetailsResponse::fromJson(json(issueAnswer)),
                                *details, addOns, tempo, session, dates);
        auto result = await(values.parseValues());
        EXPECT_TRUE(result);
        // A failed parse has been reported by now; the empty object then makes the caller's at()
        // throw, which ends that test as failed.
        return result.value_or(boost::json::object());
    }

    // Optional because it is created in SetUp(), once the site's address can be read; parse()
    // relies on it being filled.
    std::optional<IssueDetailsApiCalls> details;
    ElementConnectApiCalls addOns{api};
    TempoApiCalls tempo{api};
    TestSession session;
    TestDates dates;
};

TEST_F(ParseIssueValuesTest, DataCenterIssueGivesShownAndSentValues)
{
    const boost::json::object values = parse(false);
    EXPECT_EQ(values.at("summary"), json(R"({"value":"Crash on start","wantedValue":"Crash on start"})"));
    // The icon address gains "?format=png" for display, while only the id is sent back.
    EXPECT_EQ(values.at("priority"), json(R"({"value":"High","image":"https://jira.example/high.svg?format=png",
        "wantedValue":{"id":"2"}})"));
    // The answer has no avatar, so image is null instead of being left out. Here the user is sent
    // by name.
    EXPECT_EQ(values.at("reporter"), json(R"({"value":"John Doe","image":null,"needRoundedImage":true,
        "wantedValue":{"name":"jdoe"}})"));
    // 13:45 at +02:00 is 13:45 for a user in that zone.
    EXPECT_EQ(values.at("created"), json(R"({"value":"2024-05-01  1:45 PM","wantedValue":"2024-05-01T13:45:12.000+0200"})"));
    EXPECT_EQ(values.at("customfield_10008"), json(R"({"value":"Payments","wantedValue":"EPIC-1"})"));
    // This sprint comes as one text with the record in brackets: id=37 becomes the sent "37" and
    // name=Sprint 2 the shown text.
    EXPECT_EQ(values.at("customfield_10021"), json(R"({"value":"Sprint 2","wantedValue":"37"})"));
    // Each text is split at its bracketed key: "Laptop 12 (ITAM-123)" gives the label "Laptop 12"
    // and the key ITAM-123. Both lists keep the same order, so a label and its key share an index.
    EXPECT_EQ(values.at("customfield_10100"), json(R"j({"value":["Laptop 12","Printer"],
        "wantedValue":[{"key":"ITAM-123"},{"key":"ITAM-7"}]})j"));
    EXPECT_EQ(values.at("environment"), json(R"({"value":"Linux","wantedValue":"Linux"})"));
    // The Tempo account is looked up among the add-on's accounts; one it does not know gets no entry.
    EXPECT_EQ(values.at("customfield_10500"), json(R"j({"value":"Acme Support(ACME)","wantedValue":"11"})j"));
    // Account 11 is fetched exactly once.
    EXPECT_EQ(site->requestsTo(QStringLiteral("/rest/tempo-accounts/1/account/11")).size(), 1);
    // Left out for different reasons: a parent outside Cloud, a null value, a field without a
    // schema entry, a custom type that is not known and an account that is not found.
    for (const char *none : {"parent", "customfield_10200", "customfield_10300", "customfield_10400", "customfield_10501"})
        EXPECT_FALSE(values.contains(none)) << none;
}

TEST_F(ParseIssueValuesTest, CloudReadsSprintRecordsAndAssetsThroughGraphQl)
{
    // Only the asset field is described here; label becomes the shown text and objectKey the key
    // that is sent.
    on(*site, QStringLiteral("/rest/graphql/1"), reply(200, R"({"data":{"issue":{"fields":[
        {"key":"customfield_10100","content":[{"label":"Laptop 88","objectKey":"ITSM-88"},
                                               {"label":"Dock","objectKey":"ITSM-9"}]}]}}})"));
    // 13:45 at +02:00 is 11:45 UTC, which is 7:45 AM four hours behind it. The zone is read during
    // parsing, so it has to be set before that.
    dates.zone = QTimeZone(-4 * 3600);
    const boost::json::object values = parse(true);
    // This sprint is a JSON object, so the comma in its name is kept; the numeric id 37 is sent as
    // text.
    EXPECT_EQ(values.at("customfield_10020"), json(R"({"value":"Sprint 2, late","wantedValue":"37"})"));
    // Unlike the Data Center run, the parent gets an entry here, with the same object shown and
    // sent.
    EXPECT_EQ(values.at("parent"), json(R"({"value":{"key":"TRL-1"},"wantedValue":{"key":"TRL-1"}})"));
    // The labelled texts of the value come first, then the objects of the field's description.
    EXPECT_EQ(values.at("customfield_10100"), json(R"j({"value":["Laptop 12","Printer","Laptop 88","Dock"],
        "wantedValue":[{"key":"ITAM-123"},{"key":"ITAM-7"},{"key":"ITSM-88"},{"key":"ITSM-9"}]})j"));
    // The same instant for a user four hours behind UTC.
    EXPECT_EQ(values.at("created").at("value"), json(R"("2024-05-01  7:45 AM")"));
}

// A lookup that fails costs only its own detail: parse() still has to succeed and the remaining
// fields keep their values.
TEST_F(ParseIssueValuesTest, FailedLookupsFallBackWithoutStoppingTheOthers)
{
    on(*site, QStringLiteral("/rest/api/2/issue/EPIC-1"), reply(404, R"({"errorMessages":["gone"]})"));
    on(*site, QStringLiteral("/rest/graphql/1"), reply(500, "{}"));
    const boost::json::object values = parse(true);
    // With no epic name to be had, the key stands in as the shown text; what is sent does not
    // change.
    EXPECT_EQ(values.at("customfield_10008"), json(R"({"value":"EPIC-1","wantedValue":"EPIC-1"})"));
    // The failed read falls back to the labels the value's own texts carry.
    EXPECT_EQ(values.at("customfield_10100"), json(R"j({"value":["Laptop 12","Printer"],
        "wantedValue":[{"key":"ITAM-123"},{"key":"ITAM-7"}]})j"));
    EXPECT_TRUE(values.contains("summary"));
}

// A Data Center issue whose description holds a list with a mention and an attached image.
const char *describedIssue = R"j({"key":"TRL-8","fields":{
    "description":"Steps:\n# open *the* app\n# tap [~jdoe]\n\n!screen.png|thumbnail!"},
  "schema":{"description":{"type":"string","system":"description"}},
  "names":{"description":"Description"},
  "renderedFields":{"description":"<p>Steps:</p>\n<ol>\n\t<li>open <b>the</b> app</li>\n\t<li>tap <a href=\"https://jira.example/secure/ViewProfile.jspa?name=jdoe\" class=\"user-hover\" rel=\"jdoe\">John Doe</a></li>\n</ol>\n\n\n<p><span class=\"image-wrap\" style=\"\"><a id=\"10101_thumb\" href=\"https://jira.example/secure/attachment/10101/10101_screen.png\" title=\"screen.png\" file-preview-type=\"image\" file-preview-id=\"10101\"><img src=\"https://jira.example/secure/thumbnail/10101/_thumb_10101.png\" style=\"border: 0px solid black\" /></a></span></p>"}})j";

// The edit metadata of that issue.
const char *descriptionEditMeta = R"({"projects":[{"id":"10000","issuetypes":[{"id":"10001","fields":{
    "description":{"required":false,"schema":{"type":"string","system":"description"},"name":"Description",
                   "key":"description","operations":["set"]}}}]}]})";

// Follows one description from the issue answer to the editor. The rendered HTML supplies what is
// shown and edited, the wiki text what is sent, and the two must not be mixed up.
TEST_F(ParseIssueValuesTest, TheDescriptionOpensInTheEditorAsADocumentAndIsSentAsItWas)
{
    setCloud(false);
    session.cloud = false;
    // Built by hand because parse() is tied to issueAnswer.
    ParseIssueValues values(QStringLiteral("TRL-8"), model::IssuesDetailsResponse::fromJson(json(describedIssue)),
                            *details, addOns, tempo, session, dates);
    auto prefill = await(values.parseValues());
    ASSERT_TRUE(prefill);

    RecordingFieldAnalytics analytics;
    RecordingHost host;
    SearchApiCalls searches{api};
    IssueLinksApiCalls issueLinks{api};
    ManualClock clock;
    FieldsScreenInput input;
    input.screensType = ScreensEnum::EditScreen;
    input.createMeta = model::field_meta::ScreenMetaResponse::fromJson(json(descriptionEditMeta));
    // The parser's result goes in unchanged, so this also checks that the builder understands the
    // entries the parser writes.
    input.prefillValues = *prefill;
    HandleFieldsScreen builder(std::move(input),
                               FieldContext{session, dates, analytics, host, searches, issueLinks, addOns, clock});
    ASSERT_TRUE(testing_support::awaitDone(builder.showScreenFields()));
    // Both sizes are asserted before the first elements are used; an empty list would make the
    // accesses below undefined.
    ASSERT_EQ(host.built.size(), 1u);
    ASSERT_EQ(host.built[0].models.size(), 1u);
    const auto description = std::dynamic_pointer_cast<MarkdownFieldModel>(host.built[0].models.front());
    ASSERT_TRUE(description);

    const boost::json::value issue = json(describedIssue);
    // The model's text is the rendered HTML, not the wiki source.
    EXPECT_EQ(description->text, QString::fromStdString(std::string(issue.at("renderedFields").at("description").as_string())));
    // List formatting sits on the line break that ends an item, not on its text, so the break
    // after "Steps:" is plain and runs together with "open ". The mention becomes one embedded
    // object, with an empty accountId because this user is known by name. The image takes its name
    // from the link's title and gets a size of 200 by 200.
    EXPECT_EQ(boost::json::value(description->document.toJson()), json(R"j([
        {"insert":"Steps:\nopen "},{"insert":"the","attributes":{"bold":true}},{"insert":" app"},
        {"insert":"\n","attributes":{"list":"ordered"}},{"insert":"tap "},
        {"insert":{"assignee":{"name":"jdoe","accountId":"","displayName":"John Doe"}}},
        {"insert":"\n","attributes":{"list":"ordered"}},
        {"insert":{"image":"https://jira.example/secure/thumbnail/10101/_thumb_10101.png"},
         "attributes":{"style":{"width":"200.0","height":"200.0"},"name":"screen.png"}},
        {"insert":"\n\n"}])j"));
    // Unchanged, the field sends the wiki text Jira holds.
    EXPECT_EQ(description->getServerValue(), issue.at("fields").at("description"));
}

} // namespace
