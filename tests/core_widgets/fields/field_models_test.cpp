/*
 * Checks the models behind form fields: what they show, what they hold for the server, and what is
 * left of both after clearing. Display value and server value are kept apart, so the tests set and
 * read them separately, and several compare the parts of a row (leading, middle, trailing) that a
 * model describes. The first tests cover the shared rules for empty values and the enumerations.
 * Later ones go through select, text, date, multi-select, container and time tracking models, and
 * the last one follows a change from a model to the host of its form.
 */
#include "field_test_support.h"

#include "core_widgets/fields/functions/field_functions.h"
#include "core_widgets/fields/functions/value_text.h"
#include "core_widgets/fields/models/attachment_field_model.h"
#include "core_widgets/fields/models/cascade_field_model.h"
#include "core_widgets/fields/models/create_text_field_model.h"
#include "core_widgets/fields/models/date_time_field_model.h"
#include "core_widgets/fields/models/element_connect_field_model.h"
#include "core_widgets/fields/models/element_connect_read_only_model.h"
#include "core_widgets/fields/models/linked_issue_field_model.h"
#include "core_widgets/fields/models/markdown_field_model.h"
#include "core_widgets/fields/models/multi_level_cascade_field_model.h"
#include "core_widgets/fields/models/multi_select_field_model.h"
#include "core_widgets/fields/models/time_tracking_model.h"

#include <gtest/gtest.h>

namespace {

using Kind = RowPart::Kind;

TEST(FieldValueEmptiness, AbsentEmptyAndPlaceholderValuesCountAsNoValue)
{
    struct Case
    {
        ServerValue value;
        bool empty;
    };
    // The placeholder is matched with its case: "Select a Value" counts as empty, "Select a value"
    // does not. An empty string and the number 0 are real values here, so only absence, an empty
    // object or an empty list count as missing besides the placeholder.
    const std::vector<Case> cases{
        {std::nullopt, true},
        {json("{}"), true},
        {json("[]"), true},
        {json(R"({"value":"Select a Value"})"), true},
        {json(R"({"value":"Select a value"})"), false},
        {json(R"({"value":"Europe"})"), false},
        {json(R"("")"), false},
        {json("0"), false},
        {json(R"([{"id":"1"}])"), false},
    };
    // The failure message checks for a value first, since dereferencing an absent one is
    // undefined.
    for (const Case &c : cases)
        EXPECT_EQ(MainFieldsInterface::isEmptyValue(c.value), c.empty)
            << (c.value ? ValueText::printed(*c.value).toStdString() : "absent");
}

TEST(FieldEnumerations, KeepTheirIndexesAndPrintWithTheirName)
{
    // These numbers are positions, so an enumerator inserted ahead of a checked one shifts it and
    // fails here. The positions are visible outside the enumerations too: the multi-select text
    // below prints its apiType as 6.
    EXPECT_EQ(int(ScreensEnum::TransitionFieldsScreens), 2);
    EXPECT_EQ(int(FieldType::LinkedIssues), 11);
    EXPECT_EQ(int(FieldType::LocationFields), 16);
    EXPECT_EQ(int(FieldApiTypeEnum::GetInsightDefaults), 19);
    EXPECT_EQ(int(FieldApiTypeEnum::GetObjectTypeAttribute), 22);
    EXPECT_EQ(int(FieldApiTypeEnum::TempoUserPicker), 29);
    EXPECT_EQ(int(FieldValueTypeEnum::TempoUser), 37);
    EXPECT_EQ(FieldEnums::printed(FieldType::DateField), QStringLiteral("FieldType.DateField"));
    EXPECT_EQ(SelectFieldParam({QStringLiteral("Bug"), {}}).toString(), QStringLiteral("Name : Bug"));
}

// GoogleTest builds a new fixture for each test, so every test works with its own session and host
// objects.
class FieldModelsTest : public ::testing::Test
{
protected:
    TestSession session;
    RecordingHost host;
};

TEST_F(FieldModelsTest, SelectModelShowsThePlaceholderAndClearingReturnsToIt)
{
    // The placeholder text comes from the session's translations, so the entry is added before the
    // model is built.
    session.translations[QStringLiteral("selectValue")] = QStringLiteral("Wert wählen");
    SelectFieldModel select(QStringLiteral("priority"), FieldBasics::labelled(QStringLiteral("Priority")), {},
                            session);
    EXPECT_EQ(select.getDisplayValue()->value, QStringLiteral("Wert wählen"));
    // An untouched select holds an empty object, not an absent value; the text and date models
    // below start with no value at all.
    EXPECT_EQ(select.getServerValue(), json("{}"));
    EXPECT_FALSE(select.getLeadingWidget());
    EXPECT_EQ(select.getTrailingWidget()->kind, Kind::Chevron);
    EXPECT_EQ(select.getLabelText(), QStringLiteral("Priority"));

    QList<SelectFieldParam> shown;
    QList<ServerValue> stored;
    // The callbacks are attached after construction, so the two lists record only what the calls
    // below cause.
    select.onDisplayValueChanged = [&](const SelectFieldParam &p) { shown << p; };
    select.onSetServerValue = [&](const ServerValue &v) { stored << v; };
    select.setDisplayValue({QStringLiteral("High"), QStringLiteral("h")});
    select.setServerValue(json(R"({"id":"2"})"));
    // The leading icon exists only because the pick carries an icon address; before it there was
    // no leading part.
    EXPECT_EQ(select.getLeadingWidget(), (RowPart{Kind::OptionIcon, {}, QStringLiteral("h"), false}));
    EXPECT_EQ(select.getMiddleWidget(), (RowPart{Kind::Text, QStringLiteral("High"), {}, false}));

    select.clearValue();
    EXPECT_EQ(select.getServerValue(), json("{}"));
    // The last display notice carries an empty option, yet the model still answers with the
    // placeholder.
    EXPECT_EQ(select.getDisplayValue()->value, QStringLiteral("Wert wählen"));
    ASSERT_EQ(shown.size(), 3); // the pick, then the default option, then an empty one
    EXPECT_EQ(shown[1].value, QStringLiteral("Wert wählen"));
    EXPECT_EQ(shown[2].value, QString());
    // Only clearing is reported: setServerValue above stored id 2 while this callback was already
    // attached, and it left no entry.
    EXPECT_EQ(stored, QList<ServerValue>{json("{}")});
}

TEST_F(FieldModelsTest, SelectTextsThatMeanNothingChosenAreHints)
{
    SelectFieldModel select(QStringLiteral("x"), {}, {}, session);
    // Hints cover more than the model's own placeholder: a lower-case "select a project" and an
    // empty text count too.
    for (const char *text : {"Please Select", "Filter With", "select a project", ""}) {
        select.setDisplayValue({QString::fromUtf8(text), {}});
        EXPECT_TRUE(select.getMiddleWidget()->hint) << text;
    }
    // Beginning with "Select" is not enough to be a hint, so an option really named "Selected" is
    // drawn as a normal value.
    select.setDisplayValue({QStringLiteral("Selected"), QStringLiteral("u")});
    EXPECT_FALSE(select.getMiddleWidget()->hint);
}

TEST_F(FieldModelsTest, TextModelsReadTheirDefaultByKind)
{
    // This number setup is copied for the decimal and unreadable cases, which change only what
    // they name.
    CreateTextFieldSettings whole;
    whole.isNumber = true;
    whole.defaultValue = json("3");
    CreateTextFieldModel number(QStringLiteral("n"), {}, whole);
    EXPECT_EQ(number.getServerValue(), json("3"));
    EXPECT_EQ(number.text(), QStringLiteral("3"));

    CreateTextFieldSettings decimal = whole;
    // With isFloat a quoted default is parsed, so the string "2.5" is held for the server as the
    // number 2.5.
    decimal.isFloat = true;
    decimal.defaultValue = json(R"("2.5")");
    EXPECT_EQ(CreateTextFieldModel(QStringLiteral("f"), {}, decimal).getServerValue(), json("2.5"));

    CreateTextFieldSettings unreadable = whole;
    // A default that is no number stays visible as text but gives no server value, so the user
    // sees it while nothing unreadable is stored.
    unreadable.defaultValue = json(R"("three")");
    CreateTextFieldModel wrong(QStringLiteral("w"), {}, unreadable);
    EXPECT_FALSE(wrong.getServerValue());
    EXPECT_EQ(wrong.text(), QStringLiteral("three"));

    CreateTextFieldSettings empty;
    // An empty default string is treated like none: the server value stays absent, although
    // isEmptyValue alone would accept an empty string as a value.
    empty.defaultValue = json(R"("")");
    CreateTextFieldModel blank(QStringLiteral("t"), {}, empty);
    EXPECT_FALSE(blank.getServerValue());
    EXPECT_EQ(blank.defaultSelectFieldParam->value, QStringLiteral("Start typing here"));
    EXPECT_FALSE(blank.getIsRequired());
    EXPECT_EQ(blank.fieldType, FieldType::SearchTextField);

    number.setErrorMessage({QStringLiteral("bad")});
    EXPECT_EQ(number.errorMessages, QStringList{QStringLiteral("bad")});
    // Clearing has to reset both sides, the typed text and the parsed number.
    number.clearValue();
    EXPECT_FALSE(number.getServerValue());
    EXPECT_TRUE(number.text().isEmpty());
}

TEST_F(FieldModelsTest, TextModelTellsWhenItStartsAndStopsHoldingText)
{
    CreateTextFieldModel summary(QStringLiteral("summary"), {}, {});
    std::vector<bool> heard;
    // The callback reports changes between empty and filled, not every edit.
    summary.onHasTextChanged = [&heard](bool hasText) { heard.push_back(hasText); };
    EXPECT_FALSE(summary.hasText());
    summary.setText(QStringLiteral("C"));
    summary.setText(QStringLiteral("Crash")); // still holding text: nothing to tell
    EXPECT_TRUE(summary.hasText());
    // Called without an argument this empties the text, which is why it accounts for the first
    // false in the list below.
    summary.setTextEditingControllerValue();
    summary.setText(QStringLiteral("Again"));
    summary.clearValue();
    // The four entries come from "C", the reset, "Again" and clearValue; "Crash" adds none because
    // the text was already filled.
    EXPECT_EQ(heard, (std::vector<bool>{true, false, true, false}));
    EXPECT_FALSE(summary.hasText());
}

TEST_F(FieldModelsTest, DateModelAlwaysStartsWithItsPlaceholder)
{
    FieldBasics basics;
    basics.labelText = QStringLiteral("Due");
    // The two flags are isDateAndTime and then isRequired, so this is a required field for a date
    // without a time.
    DateTimeFieldModel date(QStringLiteral("duedate"), false, true, basics);
    EXPECT_EQ(date.getDisplayValue()->value, QStringLiteral("Select a date"));
    EXPECT_FALSE(date.getServerValue());
    EXPECT_TRUE(date.getIsRequired());
    EXPECT_EQ(date.getLeadingWidget()->kind, Kind::CalendarIcon);
    EXPECT_TRUE(date.getMiddleWidget()->hint);
    // Unlike the select model, which takes lower-case texts as hints, the date model compares with
    // its exact placeholder.
    date.selectFieldParam = {QStringLiteral("select a date"), {}};
    EXPECT_FALSE(date.getMiddleWidget()->hint); // the comparison keeps the case
    date.setServerValue(json(R"("2024-05-01")"));
    date.clearValue();
    // A cleared date goes back to an absent value, where a cleared select goes back to an empty
    // object.
    EXPECT_FALSE(date.getServerValue());
    EXPECT_EQ(date.getDisplayValue()->value, QStringLiteral("Select a date"));
}

TEST_F(FieldModelsTest, DateModelsAreEqualByValueAndHashAlike)
{
    FieldBasics basics;
    basics.labelText = QStringLiteral("Due");
    // Each call builds a separate model from the same inputs, so the comparisons below can succeed
    // only by content, not by identity.
    const auto made = [&basics] {
        DateTimeFieldModel date(QStringLiteral("duedate"), false, true, basics);
        date.screensType = ScreensEnum::EditScreen;
        date.setServerValue(json(R"("2024-05-01")"));
        return date;
    };
    const DateTimeFieldModel one = made();
    EXPECT_EQ(one, made());
    EXPECT_EQ(qHash(one), qHash(made()));

    // Each member that equality compares makes a difference on its own.
    const std::vector<std::pair<const char *, std::function<void(DateTimeFieldModel &)>>> changes{
        {"isDateAndTime", [](auto &d) { d.isDateAndTime = true; }},
        {"defaultSelectFieldParam", [](auto &d) { d.defaultSelectFieldParam.iconUrl = QStringLiteral("x"); }},
        {"errorMessages", [](auto &d) { d.setErrorMessage({QStringLiteral("wrong")}); }},
        {"fieldType", [](auto &d) { d.fieldType = FieldType::DateTimeField; }},
        {"fieldId", [](auto &d) { d.fieldId = QStringLiteral("customfield_1"); }},
        {"isRequired", [](auto &d) { d.isRequired = false; }},
        {"items", [](auto &d) { d.items.push_back("a"); }},
        {"labelText", [](auto &d) { d.labelText.reset(); }},
        {"selectFieldParam", [](auto &d) { d.selectFieldParam.value = QStringLiteral("1 May"); }},
        {"serverValue", [](auto &d) { d.setServerValue(json(R"("2024-05-02")")); }},
        {"screensType", [](auto &d) { d.screensType = ScreensEnum::CreateScreen; }},
    };
    for (const auto &[member, change] : changes) {
        // Every change starts from a fresh model, so differences do not add up and a failure
        // points to one member. A member newly added to the comparison is not covered until it
        // gets its own entry in the list.
        DateTimeFieldModel other = made();
        change(other);
        EXPECT_FALSE(one == other) << member;
        // Unequal objects may share a hash in general, so this asks for more than a hash table
        // needs. It catches a hash that leaves out one of the compared members.
        EXPECT_NE(qHash(one), qHash(other)) << member;
    }
}

TEST_F(FieldModelsTest, MultiSelectPrintsItsMembersInOrder)
{
    FieldBasics basics;
    basics.labelText = QStringLiteral("Labels");
    basics.apiType = FieldApiTypeEnum::GetLabels;
    basics.items = json(R"(["a"])").as_array();
    MultiSelectFieldSettings settings;
    settings.valueType = FieldValueTypeEnum::Labels;
    settings.isLocalSearch = false;
    settings.autoCompleteUrl = QStringLiteral("https://jira.example/labels?q=");
    settings.defaultValues = json(R"([{"label":"a","isSelected":true}])").as_array();
    MultiSelectFieldModel labels(QStringLiteral("labels"), basics, settings, session);
    // The handler does nothing; its presence alone makes the text say Closure, while the unset
    // onActionLabelClick prints null.
    labels.onWidgetTap = [] {};
    // The whole text is compared, so order, spacing and the repeated labelText are all fixed. The
    // two enumerations print differently, apiType as its index and valueType with its name, and
    // strings inside items and defaultValues appear without quotes.
    EXPECT_EQ(labels.toString(),
              QStringLiteral("MultiSelectFieldModel{fieldId: labels, labelText: Labels, value:null, isRequired: false, "
                             "isNeedClear: true, isNeedSelect: true, isLocalSearch: false, apiType: 6, items: [a], "
                             "labelText: Labels, autoCompleteUrl: https://jira.example/labels?q=, onWidgetTap: Closure, "
                             "selectFieldParam: Name : Select a Value, serverValue: {}, "
                             "defaultSelectFieldParam: Name : Select a Value, isNeedActionLabel: false, "
                             "actionLabelText: , onActionLabelClick: null, valueType: FieldValueTypeEnum.Labels, "
                             "fieldConfigId: , defaultValues: [{label: a, isSelected: true}]}"));
}

TEST_F(FieldModelsTest, ContainerModelsAnswerTheInterface)
{
    CascadeFieldModel cascade(std::nullopt, QStringLiteral("customfield_1"), true, {}, QStringLiteral("Region"));
    EXPECT_EQ(cascade.getServerValue(), json("{}"));
    EXPECT_TRUE(cascade.getIsRequired());
    EXPECT_EQ(cascade.fieldType, FieldType::CascadeField);
    EXPECT_EQ(cascade.getDisplayValue()->value, QStringLiteral("Select a Valueee"));
    EXPECT_FALSE(cascade.getTrailingWidget());

    // No required flag is passed here, and the model then counts as optional.
    MultiLevelCascadeFieldModel levels(QStringLiteral("customfield_2"), QStringLiteral("Levels"), {});
    EXPECT_FALSE(levels.getIsRequired());
    EXPECT_EQ(levels.getMiddleWidget()->text, QStringLiteral("Select a Valueee"));

    // The link type and the issues are two models under one field id, handed to the linked issue
    // model as shared pointers.
    auto linkType = std::make_shared<SelectFieldModel>(QStringLiteral("issuelinks"), FieldBasics{}, SelectFieldSettings{},
                                                       session);
    auto issues = std::make_shared<MultiSelectFieldModel>(QStringLiteral("issuelinks"), FieldBasics{},
                                                          MultiSelectFieldSettings{}, session);
    LinkedIssueFieldModel linked(std::nullopt, QStringLiteral("issuelinks"), linkType, issues);
    EXPECT_EQ(linked.fieldType, FieldType::LinkedIssues);
    EXPECT_EQ(linked.getMiddleWidget(), (RowPart{Kind::Text, QStringLiteral("Select a value"), {}, true}));
    EXPECT_EQ(linked.getTrailingWidget()->kind, Kind::Chevron);

    AttachmentFieldModel attachment(QStringLiteral("attachment"), {}, true);
    attachment.setServerValue(json(R"(["a"])"));
    // The attachment model does not hand back what was stored through the interface: after a list
    // is set, its server value is still absent.
    EXPECT_FALSE(attachment.getServerValue());
    EXPECT_TRUE(attachment.getIsRequired());

    MarkdownFieldModel markdown(QStringLiteral("description"), QStringLiteral("Description"), json(R"("Hello")"));
    EXPECT_EQ(markdown.text, QStringLiteral("Hello"));
    // Clearing affects only the shown text, which falls back to the placeholder; the server value
    // has to be replaced separately.
    markdown.clearValue();
    EXPECT_EQ(markdown.shownText(), QStringLiteral("Start typing here"));
    EXPECT_EQ(markdown.getServerValue(), json(R"("Hello")")); // kept until the editor stores a new one
    EXPECT_EQ(markdown.getTrailingWidget()->kind, Kind::ClearButton);

    ElementConnectFieldModel connect(QStringLiteral("SELECT"), {}, QStringLiteral("customfield_3"), std::nullopt, {});
    EXPECT_EQ(connect.getServerValue(), json("{}"));
    EXPECT_EQ(connect.getDisplayValue()->value, QStringLiteral("Select a Valueee"));
    ElementConnectReadOnlyModel readOnly(QStringLiteral("customfield_4"), {}, {}, session);
    EXPECT_EQ(readOnly.fieldType, FieldType::SelectField);
    EXPECT_EQ(readOnly.placeholderParam.value, QStringLiteral("Select a Value"));
}

TEST_F(FieldModelsTest, TimeTrackingStartsByTheSiteKind)
{
    // The last argument selects the starting object: true gives the original estimate alone, false
    // adds the remaining estimate.
    TimeTrackingModel cloud(std::nullopt, QStringLiteral("timetracking"), std::nullopt, true);
    EXPECT_EQ(cloud.getServerValue(), json(R"({"originalEstimate":""})"));
    TimeTrackingModel server(std::nullopt, QStringLiteral("timetracking"), std::nullopt, false);
    EXPECT_EQ(server.getServerValue(), json(R"({"originalEstimate":"","remainingEstimate":""})"));
    EXPECT_EQ(server.getMiddleWidget()->kind, Kind::TextInput);
    EXPECT_EQ(server.getTrailingWidget()->kind, Kind::EmptyPicture);
    server.clearValue();
    // isEmptyValue accepts an absent value, an empty object and an empty list, so this does not
    // fix which of them clearing leaves behind.
    EXPECT_TRUE(MainFieldsInterface::isEmptyValue(server.getServerValue()));
}

TEST_F(FieldModelsTest, ChangesReachTheHostingFormOnly)
{
    auto select = std::make_shared<SelectFieldModel>(QStringLiteral("x"), FieldBasics{}, SelectFieldSettings{}, session);
    FieldFunctions::updateUi(host, select, 4);
    // The model has no screensType yet, so there is no form to tell and the call does nothing.
    EXPECT_TRUE(host.updates.empty());
    select->screensType = ScreensEnum::EditScreen;
    FieldFunctions::updateUi(host, select, 4);
    // The size is asserted first because the next line reads element 0.
    ASSERT_EQ(host.updates.size(), 1u);
    // The host receives the model's screen together with the index passed to updateUi, here 4.
    EXPECT_EQ(host.updates[0], std::make_pair(ScreensEnum::EditScreen, 4));
}

} // namespace
