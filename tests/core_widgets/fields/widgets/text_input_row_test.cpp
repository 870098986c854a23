/*
 * Drives a text input row and its field model against each other, checking that typed text, the
 * clear control, the hint, the line count and the date options agree with the value the model
 * would send. A test builds a model through the fixture's helper, lays a row over it, acts on one
 * of the two and reads the outcome from the other. Emptying by typing and emptying by the clear
 * control are kept apart, since they leave different values and hints. The model is shared, so it
 * can outlive its row, and the last test covers what remains on it then.
 */
#include "core_widgets/fields/models/create_text_field_model.h"
#include "core_widgets/fields/widgets/text_input_row.h"

#include "field_view_fixture.h"

#include <QDateTime>
#include <QTimeZone>

#include <boost/json.hpp>

#include <gtest/gtest.h>

namespace {

class TextInputRowTest : public FieldViewFixture
{
protected:
    // The defaults give a plain text field with no type. The label set here is the text the hint
    // test expects once a field has been cleared, so changing it breaks that test.
    std::shared_ptr<CreateTextFieldModel> model(CreateTextFieldSettings settings = {},
                                                QString id = QStringLiteral("customfield_5"),
                                                std::optional<FieldType> type = std::nullopt)
    {
        FieldBasics basics = FieldBasics::labelled(QStringLiteral("Story points"));
        basics.fieldType = type;
        return std::make_shared<CreateTextFieldModel>(std::move(id), std::move(basics), std::move(settings));
    }
};

TEST_F(TextInputRowTest, TheValueRuleReadsNumbersByTheFieldsKind)
{
    struct Case
    {
        bool isNumber, isFloat;
        const char *text;
        std::optional<boost::json::value> value;
    };
    // Flags decide how text is read: "12a" stays a string in a text field but is no value in a
    // number field, and "1.5" is a number only when both flags are set. Boost.JSON treats the
    // integer 12 and the double 12.0 as unequal, so the expected kind of number matters as well.
    const Case cases[] = {
        {false, false, "12a", boost::json::value("12a")},
        {true, false, "12a", std::nullopt},
        {true, false, "12", boost::json::value(std::int64_t(12))},
        {true, false, "1.5", std::nullopt},
        {true, true, "1.5", boost::json::value(1.5)},
        {true, true, "x", std::nullopt},
        // The kind alone does not make a number.
        {false, true, "1.5", boost::json::value("1.5")},
    };
    for (const Case &c : cases) {
        CreateTextFieldSettings settings;
        settings.isNumber = c.isNumber;
        settings.isFloat = c.isFloat;
        // The type is the same in each case, so differences in the results come from the two flags
        // and the text alone.
        auto field = model(settings, QStringLiteral("customfield_5"), FieldType::SearchNumberField);
        TextInputRow row(field, 0, services);
        row.edit(QString::fromLatin1(c.text));
        EXPECT_EQ(field->getServerValue(), c.value) << c.text << " number " << c.isNumber << " float " << c.isFloat;
        // The static rule must give what the model holds after an edit; if the two drift apart, a
        // caller of the rule sees another value than the one sent.
        EXPECT_EQ(TextInputRow::valueFor(*field, QString::fromLatin1(c.text)), c.value) << c.text;
    }
}

TEST_F(TextInputRowTest, EmptiedByTypingKeepsTheEmptyTextAndTheClearControlMakesItNone)
{
    auto field = model();
    TextInputRow row(field, 0, services);
    row.edit(QStringLiteral("ab"));
    EXPECT_TRUE(row.clearShown());
    row.edit(QString());
    EXPECT_FALSE(row.clearShown());
    // An empty string is a value here, unlike the missing value the clear control leaves further
    // down.
    EXPECT_EQ(field->getServerValue(), boost::json::value(""));

    CreateTextFieldSettings number;
    number.isNumber = true;
    auto points = model(number);
    TextInputRow numberRow(points, 1, services);
    numberRow.edit(QStringLiteral("3"));
    numberRow.edit(QString());
    EXPECT_EQ(points->getServerValue(), std::nullopt) << "an empty number field has no value";

    bool locationCleared = false;
    // The callback is set after the row was built, so the row must look it up when it clears
    // rather than keep an earlier copy.
    field->clearLocationFields = [&] { locationCleared = true; };
    row.edit(QStringLiteral("cd"));
    row.clear();
    EXPECT_EQ(field->getServerValue(), std::nullopt);
    EXPECT_EQ(row.text(), QString());
    EXPECT_FALSE(row.clearShown());
    EXPECT_TRUE(locationCleared);
}

TEST_F(TextInputRowTest, TheHintFallsBackToTheLabelOnlyAfterTheClearControl)
{
    CreateTextFieldSettings settings;
    settings.defaultValue = boost::json::value("Draft");
    auto field = model(settings);
    TextInputRow row(field, 0, services);
    EXPECT_EQ(row.text(), QStringLiteral("Draft"));
    EXPECT_FALSE(row.clearShown()) << "a prefilled field shows no clear control before a change";
    row.edit(QString());
    // Typing the text away brings back the default value as the hint. Only clear() gives the
    // default up, and the hint then becomes the label.
    EXPECT_EQ(row.hint(), QStringLiteral("Draft"));
    row.edit(QStringLiteral("x"));
    row.clear();
    EXPECT_EQ(row.hint(), QStringLiteral("Story points"));

    // A search date field keeps its hint.
    auto created = model({}, QStringLiteral("created"), FieldType::SearchDateField);
    TextInputRow dateRow(created, 1, services);
    const QString before = dateRow.hint();
    dateRow.clear();
    EXPECT_EQ(dateRow.hint(), before);
}

TEST_F(TextInputRowTest, TextSetFromOutsideShowsAndHidesTheClearControl)
{
    auto field = model();
    TextInputRow row(field, 0, services);
    // Only the model is touched in this test, so the row has to follow changes it did not make
    // itself.
    field->setText(QStringLiteral("from the prefill"));
    EXPECT_TRUE(row.clearShown());
    field->clearValue();
    EXPECT_FALSE(row.clearShown());
}

TEST_F(TextInputRowTest, TheSummaryIsOneLineAndTheErrorLineShowsTheFirstMessage)
{
    // Both fields are plain text, and the id alone makes the difference: "summary" gets one line,
    // the custom field five.
    TextInputRow summary(model({}, QStringLiteral("summary")), 0, services);
    EXPECT_EQ(summary.maxLines(), 1);
    CreateTextFieldSettings settings;
    // The first message is empty and the second is not, which shows that the error line takes the
    // first entry as it stands and does not look for the first one with text.
    settings.errorMessages = {QString(), QStringLiteral("second")};
    TextInputRow other(model(settings), 1, services);
    EXPECT_EQ(other.maxLines(), 5);
    EXPECT_TRUE(other.errorShown()) << "an empty first message still makes the line";
    EXPECT_EQ(other.errorText(), QString());
    EXPECT_FALSE(summary.errorShown());
}

TEST_F(TextInputRowTest, SearchDatesStoreTheirExpressionOrADayRange)
{
    struct Case
    {
        int row;
        const char *text;
        const char *value;
    };
    // Rows 0 to 3 store the same expression they show. Row 4 is absent because it opens the date
    // picker and stores nothing by itself.
    const Case cases[] = {{0, ">= -1d", ">= -1d"}, {1, ">= -2d", ">= -2d"}, {2, ">= -7d", ">= -7d"},
                          {3, ">= -30d", ">= -30d"}};
    for (const Case &c : cases) {
        auto created = model({}, QStringLiteral("created"), FieldType::SearchDateField);
        TextInputRow row(created, 0, services);
        row.openDateOptions();
        row.chooseDateOption(c.row);
        EXPECT_FALSE(row.dateOptionsOpen());
        EXPECT_EQ(row.text(), QString::fromLatin1(c.text));
        EXPECT_EQ(created->getServerValue(), boost::json::value(c.value));
        EXPECT_TRUE(row.clearShown());
    }

    // The clock is set before the row is built because the picker's bounds come from the current
    // year: 2025 gives 1 January 2015 and 1 January 2035.
    clock.setNowMs(QDateTime(QDate(2025, 6, 15), QTime(12, 0), QTimeZone::utc()).toMSecsSinceEpoch());
    auto created = model({}, QStringLiteral("created"), FieldType::SearchDateField);
    TextInputRow row(created, 0, services);
    EXPECT_EQ(row.firstDate(), QDate(2015, 1, 1));
    EXPECT_EQ(row.lastDate(), QDate(2035, 1, 1));
    row.openDateOptions();
    row.chooseDateOption(4);
    EXPECT_FALSE(row.dateOptionsOpen());
    EXPECT_TRUE(row.datePickerOpen());
    row.cancelDatePicker();
    EXPECT_EQ(created->getServerValue(), std::nullopt) << "a cancelled picker changes nothing";
    EXPECT_EQ(row.text(), QString());

    row.openDateOptions();
    row.chooseDateOption(4);
    // A picked day becomes a half-open range, from that day up to but not including the next. The
    // last day of December makes the upper bound cross into 2025-01-01. The stored text starts at
    // the operator and names the field only in its second half, while the row shows the bare date.
    row.pickDate(QDate(2024, 12, 31));
    EXPECT_EQ(row.text(), QStringLiteral("2024-12-31"));
    EXPECT_EQ(created->getServerValue(), boost::json::value(R"(>= "2024-12-31" AND created < "2025-01-01")"));
    EXPECT_TRUE(row.clearShown());

    // Other kinds open no date options.
    TextInputRow plain(model(), 1, services);
    plain.openDateOptions();
    EXPECT_FALSE(plain.dateOptionsOpen());
}

TEST_F(TextInputRowTest, TheViewLetsGoOfTheModelsListenerWhenItCloses)
{
    auto field = model();
    {
        // The inner scope destroys the row while the model lives on. Were the listener left in
        // place, the setText() below would call into a row that no longer exists.
        TextInputRow row(field, 0, services);
        EXPECT_TRUE(bool(field->onHasTextChanged));
    }
    EXPECT_FALSE(bool(field->onHasTextChanged));
    field->setText(QStringLiteral("still fine"));
}

} // namespace
