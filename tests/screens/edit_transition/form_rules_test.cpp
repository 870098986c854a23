/*
 * Checks the rules that turn a filled form into a Jira request, mostly through tables of named
 * cases. A case supplies field models and the JSON expected from them; the test body runs them
 * through the transition or edit builder and compares the printed bodies. Epic, sprint and request
 * type values are checked apart, through PendingChanges, which must be given the issue's old
 * values before it can tell a change. Edit cases also need a snapshot taken before the models are
 * altered.
 */
#include "form_models.h"

#include "screens/edit_screen/bloc/edit_body.h"
#include "screens/pending_changes/pending_changes.h"
#include "screens/transition_screen/bloc/transition_body.h"

#include <boost/json.hpp>

#include <gtest/gtest.h>

namespace {

using form_models::markdown;
using form_models::select;
using form_models::text;

// Keeps two kinds of nothing apart: a null pointer gives an absent value, while the text "null"
// gives a present JSON null. Malformed text makes parse throw, which fails the test using it.
ServerValue value(const char *jsonText)
{
    if (!jsonText)
        return std::nullopt;
    return boost::json::parse(jsonText);
}

// Comparing printed text is stricter than comparing JSON values, because Boost.JSON keeps
// insertion order when it prints but ignores it in equality. Expected bodies must therefore list
// their keys in the order the builder adds them; spacing in them doesn't matter, as they are
// parsed and printed again.
std::string printed(const boost::json::value &body)
{
    return boost::json::serialize(body);
}

struct ChangeCase
{
    // Becomes the end of the test's name, so it must be unique in its table and hold just letters,
    // digits and underscores.
    const char *name;
    const char *value;    // null: absent
    // Goes straight to parse, so unlike the value above it must never be a null pointer; an issue
    // without a value is written as "" or null.
    const char *oldValue; // JSON
    bool differs;
};

class ChangeDetection : public testing::TestWithParam<ChangeCase>
{
};

TEST_P(ChangeDetection, TellsAChangeFromTheIssuesValue)
{
    const ChangeCase &c = GetParam();
    EXPECT_EQ(PendingChanges::differs(value(c.value), boost::json::parse(c.oldValue)), c.differs);
}

// Absent, an empty map, empty text and null all count as no value. So "{}" against "TRL-9"
// differs, because something was removed, while "" against null doesn't, because both sides are
// empty. Two filled values are compared by content: {"id":7} equals another {"id":7}.
INSTANTIATE_TEST_SUITE_P(
    Table, ChangeDetection,
    testing::Values(ChangeCase{"AbsentAgainstNone", nullptr, R"("")", false},
                    ChangeCase{"AbsentAgainstSet", nullptr, R"("TRL-9")", true},
                    ChangeCase{"EmptyMapAgainstSet", "{}", R"("TRL-9")", true},
                    ChangeCase{"EqualSendsNothing", R"("TRL-9")", R"("TRL-9")", false},
                    ChangeCase{"EqualMapsSendNothing", R"({"id":7})", R"({"id":7})", false},
                    ChangeCase{"OtherValue", R"("TRL-8")", R"("TRL-9")", true},
                    ChangeCase{"SetAgainstNone", R"("TRL-8")", R"("")", true},
                    ChangeCase{"EmptyTextAgainstNull", R"("")", "null", false}),
    [](const testing::TestParamInfo<ChangeCase> &info) { return std::string(info.param.name); });

// GoogleTest makes a new fixture for each test, so pending starts without old values or considered
// fields every time.
class PendingChangesTest : public testing::Test
{
protected:
    TestSession session;
    PendingChanges pending;
};

TEST_F(PendingChangesTest, KeysComeFromTheSchemaAndTheIssuesValuesFromThePrefill)
{
    // The sprint entry has no "key", so its expected key is built from customId: 10020 gives
    // customfield_10020, not the map's own name sprintField. Two entries carry the epic schema,
    // and the one listed first, customfield_10014, is expected to win.
    const auto metadata = boost::json::parse(R"({
        "customfield_10014": {"key": "customfield_10014", "schema": {"custom": "com.pyxis.greenhopper.jira:gh-epic-link"}},
        "sprintField": {"schema": {"custom": "com.pyxis.greenhopper.jira:gh-sprint", "customId": 10020}},
        "customfield_10010": {"key": "customfield_10010", "schema": {"custom": "com.atlassian.servicedesk:vp-origin"}},
        "customfield_10099": {"key": "customfield_10099", "schema": {"custom": "com.pyxis.greenhopper.jira:gh-epic-link"}}
    })").as_object();
    const PendingChanges::Keys keys = PendingChanges::keysOf(metadata);
    EXPECT_EQ(keys.epic, QStringLiteral("customfield_10014"));
    EXPECT_EQ(keys.sprint, QStringLiteral("customfield_10020"));
    EXPECT_EQ(keys.requestType, QStringLiteral("customfield_10010"));

    // The old value comes from "wantedValue"; the "value" beside it is ignored, so the epic's is
    // "TRL-9" and not "Epic 9". The request type has a key but no entry here, and its old value is
    // then the empty string.
    pending.setOldValues(boost::json::parse(R"({"customfield_10014": {"value": "Epic 9", "wantedValue": "TRL-9"},
                                               "customfield_10020": {"value": "Sprint 3", "wantedValue": 3}})")
                             .as_object(),
                         keys);
    EXPECT_EQ(pending.change(PendingChanges::Kind::Epic).oldValue, boost::json::value("TRL-9"));
    EXPECT_EQ(pending.change(PendingChanges::Kind::Sprint).oldValue, boost::json::value(3));
    EXPECT_EQ(pending.change(PendingChanges::Kind::RequestType).oldValue, boost::json::value(""));
}

TEST_F(PendingChangesTest, OnlyTheEpicSprintAndRequestTypeSourcesArePendingAndAClearedOneIsEmpty)
{
    // There is deliberately no entry for "r", so the request type starts from an empty old value.
    pending.setOldValues(boost::json::parse(R"({"e": {"wantedValue": "TRL-9"}, "s": {"wantedValue": 3}})").as_object(),
                         {QStringLiteral("e"), QStringLiteral("s"), QStringLiteral("r")});
    // The result tells whether the field belongs to one of the three sources, not whether it
    // changed: the sprint returns true although 3 equals the old 3. The priority has no source and
    // is refused.
    EXPECT_TRUE(pending.consider(*select(session, QStringLiteral("e"), std::nullopt, FieldApiTypeEnum::GetEpics)));
    EXPECT_TRUE(pending.consider(*select(session, QStringLiteral("s"), value("3"), FieldApiTypeEnum::GetSprints)));
    EXPECT_TRUE(pending.consider(*select(session, QStringLiteral("r"), value(R"("12")"), FieldApiTypeEnum::GetRequestType)));
    EXPECT_FALSE(pending.consider(*select(session, QStringLiteral("priority"), value(R"({"id":"2"})"))));

    // A Change holds the old value, the new value and the update flag. The absent epic is stored
    // as "" and still needs an update because "TRL-9" was set before; the request type goes from
    // "" to "12".
    EXPECT_EQ(pending.change(PendingChanges::Kind::Epic), (PendingChanges::Change{"TRL-9", "", true}));
    EXPECT_FALSE(pending.change(PendingChanges::Kind::Sprint).update);
    EXPECT_EQ(pending.change(PendingChanges::Kind::RequestType), (PendingChanges::Change{"", "12", true}));
    pending.reset();
    EXPECT_FALSE(pending.anyPending());
}

// One form and the request expected from it.
struct BodyCase
{
    const char *name;
    // A function rather than ready models, because select fields need the fixture's session, which
    // doesn't exist yet when the table is built.
    std::function<FieldModels(const TestSession &)> fields;
    bool serviceDesk;
    const char *body;
    // Labels, not ids, in the order of the fields.
    QStringList missing;
    const char *serviceDeskComment; // null: none
};

class TransitionBodyTest : public testing::TestWithParam<BodyCase>
{
protected:
    TestSession session;
};

// The signature "-- Jo" is passed in every case, so the cases also show where it must not turn up.
TEST_P(TransitionBodyTest, BuildsTheRequestOfEachKind)
{
    const BodyCase &c = GetParam();
    PendingChanges pending;
    const TransitionRequest request =
        transition_body::build(c.fields(session), pending, {c.serviceDesk, QStringLiteral("-- Jo")});
    EXPECT_EQ(printed(request.body()), printed(boost::json::parse(c.body)));
    EXPECT_EQ(request.missingRequired, c.missing);
    // Presence is compared first. A failed EXPECT doesn't stop the test, so the condition below
    // keeps a null pointer or an empty optional from being dereferenced.
    EXPECT_EQ(request.serviceDeskComment.has_value(), c.serviceDeskComment != nullptr);
    if (c.serviceDeskComment && request.serviceDeskComment) {
        EXPECT_EQ(*request.serviceDeskComment, QString::fromUtf8(c.serviceDeskComment));
    }
}

// Marks an empty field as emptied on purpose. The same assignee holding "{}" is left out of the
// body without the flag and sent as null with it.
FieldModels cleared(FieldModelPtr model)
{
    model->isUpdated = true;
    return {std::move(model)};
}

// An ordinary comment goes under "update" as its text, " \n \n " and the signature; the \n in the
// raw string is read by the JSON parser, not by C++. With the service desk flag the same field
// leaves the body empty, and "Fixed" is returned separately without a signature.
INSTANTIATE_TEST_SUITE_P(
    Table, TransitionBodyTest,
    testing::Values(
        BodyCase{"CommentInUpdateWithTheSignature",
                 [](const TestSession &) { return FieldModels{markdown(QStringLiteral("comment"), value(R"("Fixed")"))}; },
                 false,
                 R"({"fields":{},"update":{"comment":[{"add":{"body":"Fixed \n \n -- Jo",
                     "properties":[{"key":"sd.public.comment","value":{"internal":false}}]}}]}})",
                 {},
                 nullptr},
        BodyCase{"ServiceDeskCommentApart",
                 [](const TestSession &) { return FieldModels{markdown(QStringLiteral("comment"), value(R"("Fixed")"))}; },
                 true, R"({"fields":{},"update":{}})", {}, "Fixed"},
        BodyCase{"NoSentinelForAnUntouchedAssigneeOrSelect",
                 [](const TestSession &s) {
                     // Three forms of an unpicked select: an empty map, no value, and the
                     // placeholder "Select a Value". None may reach Jira as if it were a choice.
                     return FieldModels{select(s, QStringLiteral("assignee"), value("{}")),
                                        select(s, QStringLiteral("priority"), std::nullopt),
                                        select(s, QStringLiteral("resolution"), value(R"({"value":"Select a Value"})"))};
                 },
                 false, R"({"fields":{},"update":{}})", {}, nullptr},
        BodyCase{"AClearedSelectSendsNull",
                 [](const TestSession &s) { return cleared(select(s, QStringLiteral("assignee"), value("{}"))); }, false,
                 R"({"fields":{"assignee":null},"update":{}})", {}, nullptr},
        BodyCase{"PickedSelect",
                 [](const TestSession &s) {
                     // The picked map is sent whole under the field's id.
                     return FieldModels{select(s, QStringLiteral("resolution"), value(R"({"name":"Done"})"))};
                 },
                 false, R"({"fields":{"resolution":{"name":"Done"}},"update":{}})", {}, nullptr},
        BodyCase{"TimeTrackingAsAnEdit",
                 [](const TestSession &) {
                     // Time tracking goes under "update" as an "edit" operation, so "fields" stays
                     // empty.
                     return FieldModels{text(QStringLiteral("timetracking"), value(R"({"remainingEstimate":"2h"})"))};
                 },
                 false, R"({"fields":{},"update":{"timetracking":[{"edit":{"remainingEstimate":"2h"}}]}})", {}, nullptr},
        BodyCase{"EmptyTextAndNumberUntouchedAreLeftOut",
                 [](const TestSession &) {
                     // Neither an empty string nor null is sent for these; the last argument makes
                     // the second field a number.
                     return FieldModels{text(QStringLiteral("environment"), std::nullopt),
                                        text(QStringLiteral("customfield_10016"), std::nullopt, true)};
                 },
                 false, R"({"fields":{},"update":{}})", {}, nullptr},
        BodyCase{"TextAndNumberValues",
                 [](const TestSession &) {
                     // A number field holds its value as text, and the builder converts it: "5" is
                     // sent as 5, without quotes.
                     return FieldModels{text(QStringLiteral("environment"), value(R"("Linux")")),
                                        text(QStringLiteral("customfield_10016"), value(R"("5")"), true)};
                 },
                 false, R"({"fields":{"environment":"Linux","customfield_10016":5},"update":{}})", {}, nullptr},
        BodyCase{"DatesWhenPresent",
                 [](const TestSession &) {
                     // The helper has no parameter for the field type, so both dates are text
                     // models retyped afterwards. The start has no value and is left out rather
                     // than sent empty.
                     auto due = text(QStringLiteral("duedate"), value(R"("2025-06-30")"));
                     due->fieldType = FieldType::DateField;
                     auto start = text(QStringLiteral("customfield_10038"), std::nullopt);
                     start->fieldType = FieldType::DateTimeField;
                     return FieldModels{due, start};
                 },
                 false, R"({"fields":{"duedate":"2025-06-30"},"update":{}})", {}, nullptr},
        BodyCase{"EachEmptyRequiredFieldIsNamed",
                 [](const TestSession &s) {
                     // Missing fields are reported beside the body, not by failing the build: the
                     // body is still made, with both fields left out of it.
                     return FieldModels{select(s, QStringLiteral("resolution"), value("{}"), std::nullopt, true),
                                        markdown(QStringLiteral("comment"), std::nullopt, true)};
                 },
                 false, R"({"fields":{},"update":{}})", {QStringLiteral("resolution label"), QStringLiteral("comment label")},
                 nullptr}),
    [](const testing::TestParamInfo<BodyCase> &info) { return std::string(info.param.name); });

TEST(TransitionBodyLinks, LinksWaitForTheTransitionInsteadOfTheBody)
{
    TestSession session;
    PendingChanges pending;
    // Two entries in "issues" should become two links that share one link type.
    auto links = select(session, QStringLiteral("issuelinks"),
                        value(R"({"id":"10000","inward":"blocks","issueKey":"TRL-1","issues":["TRL-2","TRL-3"]})"));
    links->fieldType = FieldType::LinkedIssues;
    const TransitionRequest request = transition_body::build({links}, pending, {});
    EXPECT_EQ(printed(request.body()), R"({"fields":{},"update":{}})");
    // ASSERT rather than EXPECT, because the lines below read elements 0 and 1 and must not run on
    // a shorter list.
    ASSERT_EQ(request.links.size(), 2);
    EXPECT_EQ(request.links.at(1).otherIssueKey, QStringLiteral("TRL-3"));
    // The issueKey of the value stays the same on each link, while otherIssueKey walks through
    // "issues". Both keys are removed from linkType, which keeps id and inward.
    EXPECT_EQ(request.links.at(1).issueKey, QStringLiteral("TRL-1"));
    EXPECT_EQ(printed(request.links.at(0).linkType), R"({"id":"10000","inward":"blocks"})");
}

// An answer from Jira and the single text made from it.
struct MessageCase
{
    const char *name;
    const char *answer;
    const char *message;
};

class TransitionErrorMessage : public testing::TestWithParam<MessageCase>
{
};

TEST_P(TransitionErrorMessage, JoinsJirasMessagesThenItsFieldErrors)
{
    EXPECT_EQ(transition_body::errorMessage(boost::json::parse(GetParam().answer)), QString::fromUtf8(GetParam().message));
}

// Messages are joined with " , " and field errors are appended with no separator, so A, B and C
// give "A , BC". The space in "X. Y." belongs to the first error's own text. An answer that isn't
// a map gives an empty string.
INSTANTIATE_TEST_SUITE_P(
    Table, TransitionErrorMessage,
    testing::Values(MessageCase{"MessagesThenFieldErrors", R"({"errorMessages":["A","B"],"errors":{"resolution":"C"}})", "A , BC"},
                    MessageCase{"FieldErrorsOnly", R"({"errorMessages":[],"errors":{"a":"X. ","b":"Y."}})", "X. Y."},
                    MessageCase{"NotAMap", R"(["A"])", ""}),
    [](const testing::TestParamInfo<MessageCase> &info) { return std::string(info.param.name); });

struct EditCase
{
    const char *name;
    // Builds the form as it is first shown, before any edit.
    std::function<FieldModels(const TestSession &)> fields;
    /// What the person did after the form was shown.
    std::function<void(FieldModels &)> change;
    const char *body;
};

class EditBodyTest : public testing::TestWithParam<EditCase>
{
protected:
    TestSession session;
};

TEST_P(EditBodyTest, SendsOnlyWhatThePersonChanged)
{
    const EditCase &c = GetParam();
    FieldModels fields = c.fields(session);
    // The snapshot must come before the change. The models are edited in place through shared
    // pointers, so a later snapshot would already hold the new values and no edit would be found.
    const edit_body::Snapshot shown = edit_body::snapshotOf(fields);
    c.change(fields);
    PendingChanges pending;
    EXPECT_EQ(printed(edit_body::build(fields, shown, pending).body()), printed(boost::json::parse(c.body)));
}

// Stands for a form left alone; an empty std::function in its place would throw when called.
void nothing(FieldModels &) {}

// The index is the field's position in the case's own list.
void setAt(FieldModels &fields, std::size_t index, ServerValue value)
{
    fields.at(index)->setServerValue(std::move(value));
}

// Among the short cases, priority {"id":"3"} replaced by "{}" is sent as null, but a description
// that turns from "Old" into JSON null is left out. A select flagged isUpdated is sent even though
// its value still equals the snapshot.
INSTANTIATE_TEST_SUITE_P(
    Table, EditBodyTest,
    testing::Values(
        EditCase{"UntouchedSelectAndTextAreNotSent",
                 [](const TestSession &s) {
                     return FieldModels{select(s, QStringLiteral("priority"), value(R"({"id":"3"})")),
                                        text(QStringLiteral("environment"), value(R"("Linux")"))};
                 },
                 nothing, R"({"fields":{},"update":{}})"},
        EditCase{"AnEmptiedTextIsSentEmptyAndAnEmptiedNumberLeftOut",
                 [](const TestSession &) {
                     return FieldModels{text(QStringLiteral("environment"), value(R"("Linux")")),
                                        text(QStringLiteral("customfield_10016"), value("5"), true)};
                 },
                 [](FieldModels &f) {
                     // Emptying differs by kind: the text is sent as "" so that Jira clears it,
                     // while the number has no such empty form here and is dropped.
                     setAt(f, 0, std::nullopt);
                     setAt(f, 1, std::nullopt);
                 },
                 R"({"fields":{"environment":""},"update":{}})"},
        EditCase{"AChangedSelectAndNumber",
                 [](const TestSession &s) {
                     return FieldModels{select(s, QStringLiteral("priority"), value(R"({"id":"3"})")),
                                        text(QStringLiteral("customfield_10016"), value("5"), true)};
                 },
                 [](FieldModels &f) {
                     setAt(f, 0, value(R"({"id":"1"})"));
                     // The number starts as JSON 5 and is edited to the text "8", yet must be sent
                     // as the number 8.
                     setAt(f, 1, value(R"("8")"));
                 },
                 R"({"fields":{"priority":{"id":"1"},"customfield_10016":8},"update":{}})"},
        EditCase{"AClearedSelectIsSentAsNull",
                 [](const TestSession &s) { return FieldModels{select(s, QStringLiteral("priority"), value(R"({"id":"3"})"))}; },
                 [](FieldModels &f) { setAt(f, 0, value("{}")); }, R"({"fields":{"priority":null},"update":{}})"},
        EditCase{"ARichTextReadingNullIsNotSent",
                 [](const TestSession &) { return FieldModels{markdown(QStringLiteral("description"), value(R"("Old")"))}; },
                 [](FieldModels &f) { setAt(f, 0, value("null")); }, R"({"fields":{},"update":{}})"},
        EditCase{"AChangedRichText",
                 [](const TestSession &) { return FieldModels{markdown(QStringLiteral("description"), value(R"("Old")"))}; },
                 [](FieldModels &f) { setAt(f, 0, value(R"("New")")); }, R"({"fields":{"description":"New"},"update":{}})"},
        EditCase{"AReportedSelectWithTheSameValue",
                 [](const TestSession &s) { return FieldModels{select(s, QStringLiteral("priority"), value(R"({"id":"3"})"))}; },
                 [](FieldModels &f) { f.at(0)->isUpdated = true; }, R"({"fields":{"priority":{"id":"3"}},"update":{}})"},
        // An assets field takes a list: one object picked goes as a list of it, a list as it is.
        EditCase{"AnAssetsObjectGoesAsAListAndAListAsItIs",
                 [](const TestSession &s) {
                     // The source, not the id, marks these as assets fields; the two cover a
                     // different source each.
                     return FieldModels{select(s, QStringLiteral("customfield_10100"), value(R"({"key":"A-1"})"),
                                               FieldApiTypeEnum::GetInsightDefaults),
                                        select(s, QStringLiteral("customfield_10101"), value(R"([{"key":"B-1"}])"),
                                               FieldApiTypeEnum::GetInsightCloud)};
                 },
                 [](FieldModels &f) {
                     // Both values have to differ from the snapshot, or the fields would be left
                     // out and their shape never checked.
                     setAt(f, 0, value(R"({"key":"A-2"})"));
                     setAt(f, 1, value(R"([{"key":"B-1"},{"key":"B-2"}])"));
                 },
                 R"({"fields":{"customfield_10100":[{"key":"A-2"}],"customfield_10101":[{"key":"B-1"},{"key":"B-2"}]},"update":{}})"},
        EditCase{"TimeTracking",
                 [](const TestSession &) { return FieldModels{text(QStringLiteral("timetracking"), value("{}"))}; },
                 [](FieldModels &f) { setAt(f, 0, value(R"({"originalEstimate":"1d"})")); },
                 R"({"fields":{},"update":{"timetracking":[{"edit":{"originalEstimate":"1d"}}]}})"}),
    [](const testing::TestParamInfo<EditCase> &info) { return std::string(info.param.name); });

TEST(EditBodyDescription, TheNewDescriptionGoesOnlyIntoTheDescription)
{
    // The environment has a value too, which shows that other fields stay out of the body. The
    // text passed in replaces "Old".
    FieldModels fields{text(QStringLiteral("environment"), value(R"("Linux")")),
                       markdown(QStringLiteral("description"), value(R"("Old")"))};
    EXPECT_EQ(printed(edit_body::descriptionOnly(fields, QStringLiteral("From the chat")).body()),
              R"({"fields":{"description":"From the chat"},"update":{}})");
    // Without a description field in the form there is nowhere to put the text, so the body stays
    // empty.
    EXPECT_EQ(printed(edit_body::descriptionOnly({fields.front()}, QStringLiteral("x")).body()), R"({"fields":{},"update":{}})");
}

TEST(EditBodyPlace, AnIndexEqualToTheCountAppendsAndOthersReplace)
{
    FieldModels fields{text(QStringLiteral("a"), std::nullopt), text(QStringLiteral("b"), std::nullopt)};
    // The order of calls matters, as the first one grows the list from two to three: a, b becomes
    // a, b, c. Index 0 then replaces a with z, and 4 is refused because it lies past the new count
    // of three, as is -1.
    EXPECT_TRUE(edit_body::place(fields, 2, text(QStringLiteral("c"), std::nullopt)));
    EXPECT_TRUE(edit_body::place(fields, 0, text(QStringLiteral("z"), std::nullopt)));
    EXPECT_FALSE(edit_body::place(fields, 4, text(QStringLiteral("y"), std::nullopt)));
    EXPECT_FALSE(edit_body::place(fields, -1, text(QStringLiteral("y"), std::nullopt)));
    QStringList ids;
    for (const FieldModelPtr &field : fields)
        ids << field->fieldId;
    // Also shows that the two refused calls left the list untouched.
    EXPECT_EQ(ids, (QStringList{QStringLiteral("z"), QStringLiteral("b"), QStringLiteral("c")}));
}

} // namespace
