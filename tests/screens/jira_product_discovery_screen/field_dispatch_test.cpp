/*
 * Checks how an idea's field value is turned into a view: which view file draws a kind, when it is
 * drawn, what inputs it gets and how wide its caption is. Widgets are made by hand and build() is
 * called directly, so no site, adapter or QML engine is started. Tables hold the expected results,
 * and a trace in the loops over them tells which row failed.
 */
#include "engine_cards.h"

#include "screens/jira_product_discovery_screen/field_widget/jira_product_discovery_field_factory.h"

#include <gtest/gtest.h>

namespace {

using Kind = model::jpd_fields::JiraProductDiscoveryFieldFactoryType;
namespace json = boost::json;

// The kind is passed to the widget directly, so the field's empty type plays no part in the choice
// of view. details has three states: unset for a widget on a card, and otherwise the flag as
// given.
JPDFieldWidget widgetOf(Kind kind, bool inView, std::optional<bool> details = std::nullopt, json::value value = "v")
{
    auto field = engine_cards::makeField("customfield_1", "", "Impact");
    field->isInView = inView;
    field->editable = true;
    return JPDFieldWidget{QStringLiteral("PD-1"), kind, std::move(value), field, details};
}

// Each kind's view class; the kinds without a view draw an empty box.
TEST(FieldDispatch, EachKindHasItsView)
{
    // An empty name stands for a kind without a view; such a kind must also build an empty view.
    // "JPDDilveryStatusFieldWidget" is spelt as the lookup returns it, and the name has to match
    // exactly.
    const std::pair<Kind, const char *> table[] = {
        {Kind::select, "JPDSelectFieldWidget"},
        {Kind::date, "JPDDateTimeFieldWidget"},
        {Kind::rating, "JPDRatingFieldWidget"},
        {Kind::formula, "JPDFormulaFieldWidget"},
        {Kind::slider, "JPDSliderFieldWidget"},
        {Kind::labels, "JPDLabelsFieldWidget"},
        {Kind::issuekey, "JPDIssuekeyFieldWidget"},
        {Kind::textfield, "JPDTextfieldFieldWidget"},
        {Kind::issuetype, "JPDIssuetypeFieldWidget"},
        {Kind::boolean, "JPDBooleanFieldWidget"},
        {Kind::interval, "JPDIntervalFieldWidget"},
        {Kind::summary, "JPDSummaryFieldWidget"},
        {Kind::people, "JPDUserFieldWidget"},
        {Kind::status, "JPDStatusFieldWidget"},
        {Kind::multicheckboxes, "JPDMulticheckboxFieldWidget"},
        {Kind::comments, "JPDCommentsFieldWidget"},
        {Kind::insights, "JPDInsightsFieldWidget"},
        {Kind::linkedIssues, "JPDIssueLinksFieldWidget"},
        {Kind::deliveryProgress, "JPDDeliveryProgressFieldWidget"},
        {Kind::deliveryStatus, "JPDDilveryStatusFieldWidget"},
        {Kind::documents, "JPDDocumentsFieldWidget"},
        {Kind::description, "JPDDescriptionFieldWidget"},
        {Kind::vote, "JPDPlayFieldWidget"},
        {Kind::nullField, ""},
        {Kind::project, ""},
        {Kind::resolution, ""},
        {Kind::rank, ""},
        {Kind::priority, ""},
        {Kind::datetime, ""},
    };
    for (const auto &[kind, name] : table) {
        SCOPED_TRACE(name);
        EXPECT_EQ(jpd_field_views::viewNameOf(kind), QString::fromLatin1(name));
        // Both in the view and in the details, so that no visibility rule hides a kind: the issue
        // type, for one, is drawn only in the details. An empty result can then only mean that the
        // kind has no view.
        const JPDFieldView view = widgetOf(kind, true, true).build();
        EXPECT_EQ(view.isEmpty(), *name == '\0');
        if (*name)
            EXPECT_TRUE(view.source.toString().startsWith(QStringLiteral("qrc:/Trelliq/JiraProductDiscovery/field_widget/types/")))
                << view.source.toString().toStdString();
    }
}

// A view file not in the build draws the value as plain text.
TEST(FieldDispatch, AMissingViewFileDrawsThePlainValue)
{
    // sourceOf() has to notice that the file is absent and fall back, as a bare address built from
    // the name would load nothing.
    EXPECT_EQ(jpd_field_views::sourceOf(QStringLiteral("NoSuchFieldWidget")), jpd_field_views::plainValueSource());
    EXPECT_EQ(jpd_field_views::plainValueSource().toString(),
              QStringLiteral("qrc:/Trelliq/JiraProductDiscovery/field_widget/types/JPDValueTextFieldWidget.qml"));
}

// Being hidden in the view takes a field off the card, and only details set to true brings it
// back; false acts like unset. The summary and the issue type have rules of their own.
TEST(FieldDispatch, ACardShowsTheViewsFieldsAndTheDetailsShowEvery)
{
    struct Case
    {
        Kind kind;
        bool inView;
        std::optional<bool> details;
        bool drawn;
    };
    const Case cases[] = {
        {Kind::rating, true, std::nullopt, true},
        {Kind::rating, false, std::nullopt, false},
        {Kind::rating, false, true, true},
        {Kind::rating, false, false, false},
        // The summary always, whatever the view; the issue type only in the details.
        {Kind::summary, false, std::nullopt, true},
        {Kind::issuetype, true, std::nullopt, false},
        {Kind::issuetype, false, true, true},
        // The custom date-time draws nothing, the created and updated times do.
        {Kind::datetime, true, true, false},
        {Kind::date, true, std::nullopt, true},
    };
    for (const Case &c : cases) {
        // A kind can appear in several rows, so the trace adds the in-view state to its name.
        SCOPED_TRACE(jpd_field_views::viewNameOf(c.kind).toStdString() + (c.inView ? " in view" : " hidden"));
        EXPECT_EQ(!widgetOf(c.kind, c.inView, c.details).build().isEmpty(), c.drawn);
    }
}

// In the phone rows the second caption number is a quarter of the screen's first number, 400 / 4 =
// 100 and 800 / 4 = 200, and the third is 400. At 601 they are 150 and 600, whatever the width.
// The caption's flag is true in the phone rows, and above 600 in the row where both the screen's
// flag and details are set.
TEST(FieldDispatch, TheCaptionFollowsTheScreen)
{
    struct Case
    {
        JpdViewScreen screen;
        bool details;
        jpd_field_views::Caption caption;
    };
    const Case cases[] = {
        {{400, 400, false}, false, {true, 100, 400}},
        {{400, 400, true}, true, {true, 100, 400}},
        // Exactly 600 is still a phone for the field views.
        {{800, 600, true}, false, {true, 200, 400}},
        {{1000, 601, false}, false, {false, 150, 600}},
        {{1000, 601, true}, true, {true, 150, 600}},
    };
    for (const Case &c : cases) {
        // The shortest side decides between the two layouts, so it labels the row.
        SCOPED_TRACE(c.screen.shortestSide);
        EXPECT_EQ(jpd_field_views::captionOf(c.screen, c.details), c.caption);
    }
}

TEST(FieldDispatch, TheViewCarriesTheIdeaTheFieldAndTheValue)
{
    const JPDFieldWidget widget = widgetOf(Kind::labels, true, std::nullopt, json::array{"ux", "api"});
    const JPDFieldView view = widget.build();
    EXPECT_EQ(view.ideaKey, QStringLiteral("PD-1"));
    // Compares the pointers: the view refers to the widget's own field and not to a copy.
    EXPECT_EQ(view.fieldRef.field, widget.field);
    EXPECT_EQ(view.fieldRef.key(), QStringLiteral("customfield_1"));
    // Details left unset reaches the view as false.
    EXPECT_FALSE(view.isDetails);
    // The parentheses keep the macro from splitting the braces at the comma.
    EXPECT_EQ(view.rawValue.json, (json::array{"ux", "api"}));
    EXPECT_EQ(view.identity, 0u) << "views without state of their own keep no identity";
}

// Each view file is handed what it takes: no idea key for the times, links, documents, type
// and the plain value; no details flag for the summary; no field for the type.
TEST(FieldDispatch, EachViewIsHandedTheInputsItTakes)
{
    // The names are in alphabetical order because QVariantMap returns its keys sorted, and the
    // lists are compared in order.
    const std::pair<Kind, QStringList> table[] = {
        {Kind::rating, {"field", "ideaKey", "isDetails", "value"}},
        {Kind::date, {"field", "isDetails", "value"}},
        {Kind::linkedIssues, {"field", "isDetails", "value"}},
        {Kind::documents, {"field", "isDetails", "value"}},
        {Kind::issuetype, {"isDetails", "value"}},
        {Kind::summary, {"field", "ideaKey", "value"}},
        {Kind::formula, {"field", "isDetails", "value"}},
    };
    for (const auto &[kind, inputs] : table) {
        SCOPED_TRACE(jpd_field_views::viewNameOf(kind).toStdString());
        const JPDFieldView view = widgetOf(kind, true, true, json::value(3)).build();
        // The exact key list is checked first, so an extra input fails as well as a missing one;
        // the contents are then tested only for the inputs this view takes.
        const QVariantMap given = view.inputs();
        EXPECT_EQ(given.keys(), inputs);
        EXPECT_EQ(given.value("value").value<JpdValue>().json, json::value(3));
        if (given.contains("ideaKey"))
            EXPECT_EQ(given.value("ideaKey"), QStringLiteral("PD-1"));
        if (given.contains("isDetails"))
            EXPECT_EQ(given.value("isDetails"), true);
        if (given.contains("field"))
            EXPECT_EQ(given.value("field").value<JpdFieldRef>().key(), QStringLiteral("customfield_1"));
    }
}

// Boolean and interval views keep state: each drawing starts afresh.
TEST(FieldDispatch, StatefulViewsGetAFreshIdentityOnEveryBuild)
{
    // Both views come from one unchanged widget, so the difference has to be made by build()
    // itself. Zero is kept for views without state and must not appear here.
    for (Kind kind : {Kind::boolean, Kind::interval}) {
        const JPDFieldWidget widget = widgetOf(kind, true);
        const JPDFieldView first = widget.build();
        const JPDFieldView second = widget.build();
        EXPECT_NE(first.identity, 0u);
        EXPECT_NE(first.identity, second.identity);
    }
}

// The text of an object is picked by key: "value" wins over "id", so {"id": "3", "value": "Now"}
// gives "Now", and "displayName" wins over "accountId". The id is used when it stands alone, and
// an object with none of these, such as one with just a start date, gives an empty text. Array
// items are joined with a comma and a space, and null is empty.
TEST(FieldDispatch, PlainTextOfEachValueForm)
{
    const std::pair<json::value, const char *> cases[] = {
        {"text", "text"},
        {json::value(7), "7"},
        {json::value(2.5), "2.5"},
        {json::value(true), "true"},
        {nullptr, ""},
        {json::array{1, "a"}, "1, a"},
        {json::object{{"id", "3"}, {"value", "Now"}}, "Now"},
        {json::object{{"displayName", "Ann"}, {"accountId", "a1"}}, "Ann"},
        {json::object{{"id", "10"}}, "10"},
        {json::object{{"start", "2026-01-01"}}, ""},
    };
    for (const auto &[value, text] : cases) {
        SCOPED_TRACE(json::serialize(value));
        EXPECT_EQ(jpd_field_views::plainText(value), QString::fromUtf8(text));
    }
}

} // namespace
