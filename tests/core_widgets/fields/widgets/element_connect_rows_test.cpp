/*
 * Drives the rows and models of element connect fields against a fake Jira. The read-only tests
 * build an ElementConnectReadOnlyRow, which posts the values of its parent fields to the options
 * address, and compare the request body, the shown text and the preview state. The column tests
 * pick or clear values in a field of three columns and check what each column then offers and what
 * getServerValue() returns. host.models plays the form in which a row looks up its parents, so it
 * is filled before the row is made. Answers arrive asynchronously, so tests wait before reading
 * results.
 */
#include "core_widgets/fields/builders/element_connect_multi_column.h"
#include "core_widgets/fields/configs/multi_select_value_rule.h"
#include "core_widgets/fields/configs/select_value_rule.h"
#include "core_widgets/fields/models/element_connect_field_model.h"
#include "core_widgets/fields/models/multi_select_field_model.h"
#include "core_widgets/fields/models/element_connect_read_only_model.h"
#include "core_widgets/fields/models/select_field_model.h"
#include "core_widgets/fields/widgets/element_connect_columns.h"
#include "core_widgets/fields/widgets/element_connect_read_only_row.h"
#include "core_widgets/fields/widgets/form_sheet_form.h"
#include "core_widgets/fields/widgets/group_row.h"
#include "core_widgets/fields/widgets/select_row.h"

#include <QCoreApplication>

#include "field_view_fixture.h"

#include "support/await.h"
#include "support/fake_jira/fault.h"

#include <boost/json.hpp>

#include <gtest/gtest.h>

namespace {

using testing_support::awaitDone;
using testing_support::waitUntil;

const QString kOptions = QStringLiteral("/rest/nfeed/3.0/nFeed/field/input/options");

class ElementConnectRowsTest : public FieldViewFixture
{
protected:
    void SetUp() override
    {
        FieldViewFixture::SetUp();
        // The ids 10000 and 10001 given here come back in the fieldContext of the request body.
        services.sheetForm = std::make_shared<FormSheetForm>(host, ScreensEnum::CreateScreen, QStringLiteral("10000"),
                                                             QStringLiteral("10001"));
    }

    // Each request gets the next answer; the last one repeats.
    void answer(std::vector<const char *> answers)
    {
        site->route("POST", kOptions, [this, answers](const auto &, const auto &) {
            // With two answers the index runs 0, 1, 1, and so on. The list must hold at least one
            // answer, because size() - 1 wraps around for an empty one.
            const std::size_t at = std::min(requests++, answers.size() - 1);
            return fake_jira::FakeResponse::json(answers[at]);
        });
    }

    std::shared_ptr<ElementConnectReadOnlyModel> readOnly(QStringList parents)
    {
        ElementConnectReadOnlySettings settings;
        // hasParents has to be read before the next line moves the list away.
        settings.hasParents = !parents.isEmpty();
        settings.directParentIds = std::move(parents);
        auto model = std::make_shared<ElementConnectReadOnlyModel>(
            QStringLiteral("customfield_30"), FieldBasics::labelled(QStringLiteral("Contract")), settings, session);
        model->screensType = ScreensEnum::CreateScreen;
        return model;
    }

    // The value is JSON text, so a plain string needs its own quotes inside the literal, as in
    // R"("EU")".
    FieldModelPtr parentWith(const char *id, const char *value)
    {
        auto parent = std::make_shared<SelectFieldModel>(QString::fromLatin1(id), FieldBasics{}, SelectFieldSettings{},
                                                         session);
        parent->setServerValue(boost::json::parse(value));
        return parent;
    }

    boost::json::object lastBody() const
    {
        // last() needs a non-empty list, so call this after at least one request has reached the
        // site.
        const auto request = site->requestsTo(kOptions).last();
        return boost::json::parse(std::string_view(request.body.constData(), std::size_t(request.body.size())))
            .as_object();
    }

    // Counts the runs of the route's handler; answer() also uses it as the index of the next
    // answer.
    std::size_t requests = 0;
};

TEST_F(ElementConnectRowsTest, TheParentsValuesGoAsWrittenJsonByTheirKind)
{
    answer({R"({"readonlyDisplay":"Gold plan"})"});
    struct Case
    {
        const char *name;
        const char *value;
        std::vector<std::string> sent;
    };
    // A map is sent as its name, or as its id when it has no name. In a list of maps an entry may
    // also give its key, and one with none of these is left out, so three maps send two texts. An
    // empty map sends nothing.
    const Case cases[] = {
        {"a text", R"("EU")", {"EU"}},
        {"a map by its name", R"({"id":"3","name":"Acme"})", {"Acme"}},
        {"a map by its id", R"({"id":"3"})", {"3"}},
        {"two ids", R"(["10","11"])", {"10", "11"}},
        {"list maps", R"([{"key":"K-1"},{"other":1},{"name":"N"}])", {"K-1", "N"}},
        {"a value with a quote", R"("Acme \"Intl\"\"}]")", {R"(Acme "Intl""}])"}},
        {"no value", "{}", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        host.models = {parentWith("customfield_1", c.value)};
        auto field = readOnly({QStringLiteral("customfield_1"), QStringLiteral("customfield_missing")});
        // Constructing the row is enough to start the request; nothing here calls load().
        ElementConnectReadOnlyRow row(field, 1, services);
        ASSERT_TRUE(waitUntil([&] { return !row.loading(); }));
        const boost::json::object body = lastBody();
        EXPECT_EQ(body.at("customFieldId"), "customfield_30");
        EXPECT_EQ(body.at("view"), "EDIT");
        // Both sides are parsed objects, so the order of the keys and the line break in the
        // literal don't matter. The issue key is empty because the issue is still being created.
        EXPECT_EQ(body.at("fieldContext"), boost::json::parse(R"({"issueCreateProjectId":"10000",
            "issueCreateIssueTypeId":"10001","issueKeyOrId":""})"));
        const boost::json::object &formData = body.at("formData").as_object();
        EXPECT_FALSE(formData.contains("customfield_missing")) << "a parent the form lacks adds nothing";
        // A parent without a value adds no key at all, not a key with an empty array.
        if (c.sent.empty()) {
            EXPECT_TRUE(formData.empty());
            continue;
        }
        const boost::json::array &texts = formData.at("customfield_1").as_array();
        ASSERT_EQ(texts.size(), c.sent.size());
        // The entries are JSON held in JSON strings: for "EU" the entry is the text
        // {"inputValues":["EU"]}. The case with quotes and brackets in its value would fail here
        // if the inner text were put together without escaping.
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // Each entry is one JSON text that reads back as the value.
            const boost::json::value parsed = boost::json::parse(texts[i].as_string());
            EXPECT_EQ(parsed, (boost::json::object{{"inputValues", boost::json::array{
                                                                       boost::json::string(c.sent[i])}}}));
        }
        // The answer's readonlyDisplay becomes both the value the field would send and the text
        // the row shows.
        EXPECT_EQ(field->getServerValue(), boost::json::value("Gold plan"));
        EXPECT_EQ(row.shownText(), QStringLiteral("Gold plan"));
    }
}

TEST_F(ElementConnectRowsTest, OnlyTheNewestAnswerCountsAndAnEmptyOneShowsNoData)
{
    // The answer follows the parent's value the request carries.
    site->route("POST", kOptions, [this](const fake_jira::RecordedRequest &request, const auto &) {
        ++requests;
        if (request.body.contains("EU"))
            return fake_jira::FakeResponse::json(R"({"readonlyDisplay":"<b>Old</b>"})");
        if (request.body.contains("US"))
            return fake_jira::FakeResponse::json(R"({"readonlyDisplay":"<i>New</i>"})");
        return fake_jira::FakeResponse::json("{}");
    });
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    // times(1) holds back the first answer alone. The second request passes freely, so the answers
    // arrive in the reverse of the order they were asked for.
    site->addFault("POST", kOptions, fake_jira::Fault::normal().heldBy(hold).times(1));
    host.models = {parentWith("customfield_1", R"("EU")")};
    auto field = readOnly({QStringLiteral("customfield_1")});
    ElementConnectReadOnlyRow row(field, 1, services);
    // The parent may change only after the first request is held; otherwise the fault could catch
    // the one for "US".
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    EXPECT_TRUE(row.showsRing()) << "a ring while the first text loads";

    // The parent changes while the first answer is out.
    host.models = {parentWith("customfield_1", R"("US")")};
    row.parentsMayHaveChanged();
    // Loading ends with the second answer, although the first is still held.
    ASSERT_TRUE(waitUntil([&] { return !row.loading(); }));
    EXPECT_EQ(row.shownText(), QStringLiteral("<i>New</i>"));
    EXPECT_TRUE(row.isHtml());
    EXPECT_FALSE(row.showsRing());
    hold->release();
    // Both requests must have been handled before the text is read again, or the check could pass
    // before the old answer had its chance to overwrite the new one.
    ASSERT_TRUE(waitUntil([&] { return site->requestsTo(kOptions).size() == 2 && requests == 2; }));
    EXPECT_EQ(row.shownText(), QStringLiteral("<i>New</i>"));

    // Unchanged parents send nothing; a changed one whose answer has no text shows no data.
    row.parentsMayHaveChanged();
    EXPECT_EQ(site->requestsTo(kOptions).size(), 2);
    host.models = {parentWith("customfield_1", R"("JP")")};
    // "JP" matches neither branch of the route, so the answer is an empty object without
    // readonlyDisplay.
    ASSERT_TRUE(awaitDone(row.load()));
    EXPECT_FALSE(row.isHtml()) << "no preview of an empty page";
    EXPECT_EQ(row.shownText(), QStringLiteral("No data selected"));
    // The field holds no value at all here, which differs from holding an empty text.
    EXPECT_EQ(field->getServerValue(), std::nullopt);
    // Opening the preview has no effect while the row's text is not HTML.
    row.openPreview();
    EXPECT_FALSE(row.previewOpen());
}

TEST_F(ElementConnectRowsTest, AFieldWithoutParentsShowsItsTextAndPreviewsItsHtml)
{
    auto field = readOnly({});
    // With no parents there is nothing to ask the server about, so the text has to be on the model
    // before the row is built.
    field->readonlyDisplay = QStringLiteral("<p>Terms</p>");
    ElementConnectReadOnlyRow row(field, 0, services);
    EXPECT_FALSE(row.loading());
    EXPECT_TRUE(row.isHtml());
    EXPECT_TRUE(site->requestsTo(kOptions).isEmpty());
    row.openPreview();
    EXPECT_TRUE(row.previewOpen());
    // Checks only the end of the page: the field's HTML sits inside one div, followed by the
    // closing tags.
    EXPECT_TRUE(row.previewPage().contains(QLatin1String(
        "<div class=\"read-only-component\" style=\"width: 100%;\"><p>Terms</p></div></body></html>")));
    EXPECT_EQ(row.previewTitle(), QStringLiteral("Contract"));
}

TEST_F(ElementConnectRowsTest, EachColumnOffersWhatAgreesWithTheColumnsBeforeIt)
{
    const boost::json::array options = boost::json::parse(R"([
        {"id":"1","values":["Europe","France","Paris"]},
        {"id":"2","values":["Europe","France","Lyon"]},
        {"id":"3","values":["Europe","Italy","Rome"]},
        {"id":"4","values":["Asia","Japan","Tokyo"]}])").as_array();
    FieldModels columns;
    // The three columns share one field id. Only the first gets a label and items; the later ones
    // start empty and are filled from options as choices are made.
    for (int i = 0; i < 3; ++i) {
        SelectFieldSettings settings;
        settings.updateBlock = false;
        // The last column's placeholder asks for the final choice, while those before it are
        // filters.
        settings.defaultSelectFieldParam = SelectFieldParam{i == 2 ? QStringLiteral("Please Select")
                                                                   : QStringLiteral("Filter With"), QString()};
        FieldBasics basics = FieldBasics::labelled(i == 0 ? QStringLiteral("Place") : QString());
        if (i == 0)
            basics.items = boost::json::parse(R"(["Europe","Asia"])").as_array();
        columns.push_back(std::make_shared<SelectFieldModel>(QStringLiteral("customfield_70"), basics, settings,
                                                             session));
    }
    auto model = std::make_shared<ElementConnectFieldModel>(QStringLiteral("SELECT"), columns,
                                                            QStringLiteral("customfield_70"), QStringLiteral("Place"),
                                                            options);
    model->screensType = ScreensEnum::CreateScreen;
    GroupRow row(model, 2, services);
    ASSERT_EQ(row.parts().size(), 3);
    const auto column = [&](int i) { return qobject_cast<SelectRow *>(row.part(i)); };
    // Reads the items from the model at the time of the call, so the same lambda shows the state
    // after each tap.
    const auto offered = [&](int i) { return columns[std::size_t(i)]->items; };

    column(0)->itemTapped(PickerItem(boost::json::value("Europe")));
    // Europe matches options 1, 2 and 3, whose second values are France, France and Italy.
    // Duplicates are merged and the order of the options is kept.
    EXPECT_EQ(offered(1), boost::json::parse(R"(["France","Italy"])").as_array());
    EXPECT_TRUE(offered(2).empty()) << "the third column waits for the second";
    ASSERT_FALSE(host.updates.empty());
    // The 2 is the index GroupRow was given, so the host learns which row of which screen to draw
    // again.
    EXPECT_EQ(host.updates.back(), std::make_pair(ScreensEnum::CreateScreen, 2));

    column(1)->itemTapped(PickerItem(boost::json::value("France")));
    // Europe and France together leave options 1 and 2, hence Paris and Lyon without Rome.
    EXPECT_EQ(offered(2), boost::json::parse(R"(["Paris","Lyon"])").as_array());
    column(2)->itemTapped(PickerItem(boost::json::value("Lyon")));
    EXPECT_EQ(model->getServerValue(), boost::json::parse(R"(["Europe","France","Lyon"])"));

    // Clearing the first column empties and clears every later one.
    column(0)->clear();
    EXPECT_TRUE(offered(1).empty());
    EXPECT_TRUE(offered(2).empty());
    // The later columns must lose their picks as well as their items, or the field would still
    // send France and Lyon without a first choice.
    for (int i = 1; i < 3; ++i)
        EXPECT_TRUE(MainFieldsInterface::isEmptyValue(columns[std::size_t(i)]->getServerValue())) << i;
    // Delivers pending deferred deletions while the row, its model and the host still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// One pick, removal or clearing in a column, and what every column offers and the field holds after it.
struct ColumnStep
{
    std::size_t column;
    /// The texts the column now holds; none clears it.
    std::vector<const char *> picked;
    // An empty list skips this check, because the test loops over as many columns as are listed.
    std::vector<const char *> offered; // per column, as JSON
    // The expected getServerValue() as JSON; a null pointer skips the check, which suits steps
    // that only prepare a later one.
    const char *value;
};

struct ColumnsCase
{
    const char *name;
    bool multiple;
    std::vector<ColumnStep> steps;
};

// Each first value leads to a single second one, Europe to France and Asia to Japan, so switching
// the first column invalidates the whole chain behind it.
const char *kPlaces = R"([{"id":"1","values":["Europe","France","Paris"]},
    {"id":"2","values":["Europe","France","Lyon"]},{"id":"3","values":["Asia","Japan","Tokyo"]}])";

// Carries out one step through the same value rules for either kind of column, telling the kind by
// the model's type. A fatal failure in here leaves only this function, not the test that called
// it.
void apply(ElementConnectFieldModel &field, const ColumnStep &step, const TestSession &session)
{
    const FieldModelPtr &column = field.columns.at(step.column);
    if (auto multi = std::dynamic_pointer_cast<MultiSelectFieldModel>(column)) {
        std::vector<PickerItem> chosen;
        for (const char *text : step.picked)
            chosen.emplace_back(boost::json::value(text));
        // The given choices replace the column's whole selection, so an empty list clears it
        // without a separate branch.
        MultiSelectValueRule::select(*multi, std::move(chosen), false);
        return;
    }
    auto select = std::dynamic_pointer_cast<SelectFieldModel>(column);
    ASSERT_TRUE(select);
    // A single-choice column needs its own way to clear, and front() below requires a picked text.
    if (step.picked.empty())
        select->clearValue();
    else
        SelectValueRule::pick(*select, PickerItem(boost::json::value(step.picked.front())), false, session.site);
}

TEST(ElementConnectColumnsTable, EachChoiceNarrowsTheLaterColumnsAndDropsWhatTheyNoLongerOffer)
{
    const char *none = "[]";
    // An empty column has opposite effects in the two kinds. After Europe alone, single choices
    // leave the third column with nothing until the second is picked, while several choices
    // already offer Paris and Lyon there. In the values, {} marks a column without a choice; a
    // multiple column emptied by the step itself reads [], while those cleared as a consequence
    // read {}.
    const ColumnsCase cases[] = {
        {"single choices, column by column", false,
         {{0, {"Europe"}, {R"(["Europe","Asia"])", R"(["France"])", none}, R"(["Europe",{},{}])"},
          {1, {"France"}, {R"(["Europe","Asia"])", R"(["France"])", R"(["Paris","Lyon"])"}, R"(["Europe","France",{}])"},
          {2, {"Lyon"}, {R"(["Europe","Asia"])", R"(["France"])", R"(["Paris","Lyon"])"},
           R"(["Europe","France","Lyon"])"}}},
        {"the same first choice again keeps the later ones", false,
         {{0, {"Europe"}, {}, nullptr},
          {1, {"France"}, {}, nullptr},
          {2, {"Paris"}, {}, nullptr},
          {0, {"Europe"}, {R"(["Europe","Asia"])", R"(["France"])", R"(["Paris","Lyon"])"},
           R"(["Europe","France","Paris"])"}}},
        {"a first choice that no longer agrees drops the later ones", false,
         {{0, {"Europe"}, {}, nullptr},
          {1, {"France"}, {}, nullptr},
          {2, {"Lyon"}, {}, nullptr},
          {0, {"Asia"}, {R"(["Europe","Asia"])", R"(["Japan"])", none}, R"(["Asia",{},{}])"}}},
        {"clearing the first column clears the others", false,
         {{0, {"Europe"}, {}, nullptr},
          {1, {"France"}, {}, nullptr},
          {0, {}, {R"(["Europe","Asia"])", none, none}, R"([{},{},{}])"}}},
        {"several choices: an empty column agrees with every option", true,
         {{0, {"Europe"}, {R"(["Europe","Asia"])", R"(["France"])", R"(["Paris","Lyon"])"}, R"([["Europe"],{},{}])"},
          {1, {"France"}, {R"(["Europe","Asia"])", R"(["France"])", R"(["Paris","Lyon"])"},
           R"([["Europe"],["France"],{}])"}}},
        {"several choices: emptying the first column clears and reopens the others", true,
         {{0, {"Europe"}, {}, nullptr},
          {1, {"France"}, {}, nullptr},
          {2, {"Lyon"}, {}, nullptr},
          {0, {}, {R"(["Europe","Asia"])", R"(["France","Japan"])", R"(["Paris","Lyon","Tokyo"])"}, R"([[],{},{}])"}}},
        {"several choices: a narrower first column drops what no longer agrees", true,
         {{0, {"Europe", "Asia"}, {}, nullptr},
          {1, {"France", "Japan"}, {}, nullptr},
          {2, {"Lyon", "Tokyo"}, {}, nullptr},
          {0, {"Asia"}, {R"(["Europe","Asia"])", R"(["Japan"])", R"(["Tokyo"])"}, R"([["Asia"],["Japan"],["Tokyo"]])"},
          {1, {"Japan"}, {}, nullptr},
          {0, {"Europe"}, {R"(["Europe","Asia"])", R"(["France"])", R"(["Paris","Lyon"])"}, R"([["Europe"],{},{}])"}}},
    };
    // One session serves all cases, but each case builds its own field, so no choice carries over.
    TestSession session;
    for (const ColumnsCase &c : cases) {
        SCOPED_TRACE(c.name);
        MultiColumnInput input;
        input.fieldId = QStringLiteral("customfield_70");
        input.labelText = QStringLiteral("Place");
        input.columns = 3;
        input.multiple = c.multiple;
        // The value type has to agree with the multiple flag.
        input.valueType = c.multiple ? FieldValueTypeEnum::NFeedString : FieldValueTypeEnum::NFeedStandard;
        input.options = boost::json::parse(kPlaces).as_array();
        auto field = std::dynamic_pointer_cast<ElementConnectFieldModel>(ElementConnectMultiColumn::build(input, session));
        ASSERT_TRUE(field);
        int redrawn = 0;
        // Created before the first step so that it sees every change. It is declared after field
        // and redrawn, which it refers to, and so is destroyed before them.
        ElementConnectColumns columns(*field, false, [&] { ++redrawn; });
        for (std::size_t at = 0; at < c.steps.size(); ++at) {
            SCOPED_TRACE(at);
            const ColumnStep &step = c.steps[at];
            const int before = redrawn;
            apply(*field, step, session);
            // Each step must ask for at least one redraw; more than one is accepted. This holds
            // even when Europe is picked a second time.
            EXPECT_GT(redrawn, before);
            for (std::size_t column = 0; column < step.offered.size(); ++column) {
                EXPECT_EQ(boost::json::value(field->columns[column]->items), boost::json::parse(step.offered[column]))
                    << "column " << column;
            }
            if (step.value) {
                EXPECT_EQ(field->getServerValue(), boost::json::parse(step.value));
            }
        }
    }
}

TEST(ElementConnectColumnsTable, DroppedChoicesShowTheirPlaceholders)
{
    TestSession session;
    MultiColumnInput input;
    input.columns = 3;
    input.multiple = false;
    input.options = boost::json::parse(kPlaces).as_array();
    auto field = std::dynamic_pointer_cast<ElementConnectFieldModel>(ElementConnectMultiColumn::build(input, session));
    ASSERT_TRUE(field);
    // The redraw callback is left empty, since this test reads the models alone.
    ElementConnectColumns columns(*field, false, {});
    // The final pick, Asia, agrees with neither France nor Paris, so both later columns lose their
    // choices.
    const std::vector<std::pair<std::size_t, const char *>> picks{{0, "Europe"}, {1, "France"}, {2, "Paris"}, {0, "Asia"}};
    for (const auto &[column, text] : picks)
        apply(*field, ColumnStep{column, {text}, {}, nullptr}, session);
    const auto shown = [&](std::size_t column) { return field->columns[column]->getDisplayValue()->value; };
    EXPECT_EQ(shown(0), QStringLiteral("Asia"));
    // These placeholder texts come from ElementConnectMultiColumn::build(), as the input sets
    // none: the middle column goes back to the filter text and the last one to the text for the
    // final choice.
    EXPECT_EQ(shown(1), QStringLiteral("Filter With"));
    EXPECT_EQ(shown(2), QStringLiteral("Please Select"));
}

} // namespace
