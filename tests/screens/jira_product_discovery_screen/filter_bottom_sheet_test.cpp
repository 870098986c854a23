/*
 * Plays a user's path through the filter sheet: pick a field or an existing filter, toggle
 * choices, enter bounds, press Done. Until Done the choice lives in the sheet alone; Done moves it
 * to the field, puts that field in the bloc's filter list and sends the view's filters, which
 * narrows the cards. The tests therefore look at three places: what the sheet shows, the bloc's
 * `filterFields`, and the updates sent. Each step that sends something is followed by `idle()`
 * before the results are read.
 */
#include "discovery_adapter_fixture.h"

#include "screens/jira_product_discovery_screen/view/filter_bottom_sheet.h"

using testing_support::waitUntil;
namespace json = boost::json;

namespace filter_sheet_test {

// The filter sheet over the discovery page's adapter on the fake Cloud site.
class FilterSheetTest : public DiscoveryAdapterTest
{
protected:
    void SetUp() override
    {
        // Only "isNot" is translated; for other keys the caller's fallback comes back. A text
        // asked for with an empty fallback thus reads as empty, which the rating test relies on to
        // tell the operator labels apart.
        setUpWith([](const QString &key, const QString &fallback) {
            return key == QStringLiteral("isNot") ? QStringLiteral("is not") : fallback;
        });
        open();
    }

    // The sheet was given the adapter's address in open(), so this hook destroys it rather than
    // leave it to the end of the test object.
    void closeSheets() override { sheet.reset(); }

    void open()
    {
        // emplace() destroys a sheet that is already there before it builds the new one, so a
        // second open() stands for closing the sheet without Done and opening it again.
        sheet.emplace();
        sheet->setDiscovery(&*adapter);
    }

    // The position within the list as currently searched, or -1 when the name is not shown.
    // pickField() takes the same kind of position, so an index must not be kept across a search.
    int shownIndex(const QString &name) const { return int(names(sheet->fields()).indexOf(name)); }

    void pick(const QString &name)
    {
        // A failed ASSERT here leaves only this helper, not the test that called it. The check
        // comes first so that -1 never reaches pickField().
        const int index = shownIndex(name);
        ASSERT_GE(index, 0) << name.toStdString();
        sheet->pickField(index);
        ASSERT_TRUE(sheet->choosing());
    }

    QList<json::object> filtersSent() const
    {
        // One entry for each update sent, so the size counts the saves and an entry's "filter"
        // array holds the whole list at that time. at() throws if an update has no "filter".
        QList<json::object> filters;
        for (const json::object &update : updatesSent())
            filters.append(json::object{{"filter", update.at("filter")}});
        return filters;
    }

    QStringList shownKeys() const { return names(adapter->cards(), "key"); }
    // A reference to the bloc's own list, not a copy, so each call sees what the last Done, remove
    // or clear left there.
    QList<model::jpd_fields::FieldPtr> &filterList() const { return adapter->bloc()->filterFields; }

    std::optional<FilterBottomSheet> sheet;
};

TEST_F(FilterSheetTest, OpeningOnAViewWithoutFiltersListsTheFilterableFieldsByName)
{
    EXPECT_FALSE(sheet->choosing());
    EXPECT_TRUE(sheet->filters().isEmpty());
    EXPECT_EQ(names(sheet->fields()), QStringList({"Assignee", "Creator", "Effort", "Goals", "Impact", "Labels", "Reporter",
                                                   "Roadmap", "Status", "Target window", "Validated"}));
    EXPECT_EQ(sheet->fields().first().toMap().value("icon"), QStringLiteral("alternate-email"));
    // Capitals find "Roadmap" all the same, and the empty search that follows brings back all 11
    // fields.
    sheet->search(QStringLiteral("ROAD"));
    EXPECT_EQ(names(sheet->fields()), QStringList({"Roadmap"}));
    sheet->search(QString());
    EXPECT_EQ(sheet->fields().size(), 11);
    EXPECT_EQ(sheet->text(QStringLiteral("isNot"), QString()), QStringLiteral("is not"));
}

TEST_F(FilterSheetTest, TwoOptionsAndDoneNarrowTheIdeasAndSaveTheView)
{
    pick(QStringLiteral("Roadmap"));
    EXPECT_EQ(sheet->chosenName(), QStringLiteral("Roadmap"));
    EXPECT_EQ(names(sheet->choices(), "text"), QStringList({"Now", "Next", "Later", "no value"}));
    EXPECT_EQ(names(sheet->choices(), "checked"), QStringList({"false", "false", "false", "false"}));
    EXPECT_EQ(names(sheet->choices(), "chipGrey"), QStringList({"false", "false", "false", "false"}));
    // Choices 0 (Now) and 3 (no value) are switched on; choice 1 is switched twice and ends where
    // it began, which gives true, false, false, true.
    sheet->toggle(0);
    sheet->toggle(3);
    sheet->toggle(1);
    sheet->toggle(1);
    EXPECT_EQ(names(sheet->choices(), "checked"), QStringList({"true", "false", "false", "true"}));
    EXPECT_TRUE(filterList().isEmpty()) << "nothing reaches the view before Done";
    sheet->done();
    ASSERT_TRUE(idle());
    EXPECT_FALSE(sheet->choosing());
    ASSERT_EQ(filterList().size(), 1);
    ASSERT_TRUE(filterList().first()->selectedOptions);
    EXPECT_EQ(filterList().first()->selectedOptions->size(), 2);
    EXPECT_EQ(filterList().first()->selectedOptions->first().value, QStringLiteral("Now"));
    EXPECT_EQ(names(sheet->filters()), QStringList({"Roadmap"}));
    EXPECT_EQ(shownIndex(QStringLiteral("Roadmap")), -1) << "a filter is not offered again";
    // Ideas 1 to 40, archived ones aside: on "Now" (n % 3 == 0) or without a roadmap (n % 5 == 0).
    QStringList expected;
    // The site's rule worked out anew: 3, 5 and 15 are expected, while 24 and 40 fit the choice
    // but are archived as multiples of 8. That leaves 17 keys.
    for (int n = 1; n <= 40; ++n)
        if (n % 8 != 0 && (n % 5 == 0 || n % 3 == 0))
            expected << QStringLiteral("PD-%1").arg(n);
    QStringList shown = shownKeys();
    // Both lists are sorted as text, "PD-10" before "PD-3", because only the set of ideas matters
    // here and not the view's order.
    shown.sort();
    expected.sort();
    EXPECT_EQ(shown, expected);
    ASSERT_EQ(filtersSent().size(), 1);
    EXPECT_EQ(filtersSent().first().at("filter").as_array().size(), 1u);
}

TEST_F(FilterSheetTest, ASheetClosedBeforeDoneChangesNothing)
{
    pick(QStringLiteral("Impact"));
    EXPECT_EQ(sheet->choices().size(), 6);
    EXPECT_EQ(names(sheet->choices(), "radio").first(), QStringLiteral("true"));
    sheet->toggle(2);
    EXPECT_TRUE(sheet->setFrom(QStringLiteral("4")));
    // The list is copied but its pointers still lead to the same field objects, so a number or
    // operator written too early by the sheet would show in the loop below.
    const auto impact = adapter->bloc()->projectFields;
    // Replaces the sheet without done(): operator 2 and the number 4 were held by the old sheet
    // and go with it.
    open();
    ASSERT_TRUE(idle());
    EXPECT_TRUE(filterList().isEmpty());
    for (const auto &field : impact)
        if (field->name == QStringLiteral("Impact")) {
            EXPECT_FALSE(field->operatorIndex);
            EXPECT_EQ(field->filterNumber, 0.0);
        }
    EXPECT_TRUE(filtersSent().isEmpty());
}

TEST_F(FilterSheetTest, RatingNumbersReachTheFieldOnDoneAndBadNumbersAreRefused)
{
    pick(QStringLiteral("Impact"));
    // Operator 4 is "between", the one choice with two number boxes. "inputs" counts the boxes of
    // each row and is 0 for rows that are not chosen.
    sheet->toggle(4);
    EXPECT_EQ(names(sheet->choices(), "inputs"), QStringList({"0", "0", "0", "0", "2", "0"}));
    EXPECT_EQ(names(sheet->choices(), "text"), QStringList({"", "is not", "", "", "", ""})) << "operators have no fallback";
    EXPECT_TRUE(sheet->setFrom(QStringLiteral("2")));
    EXPECT_TRUE(sheet->setTo(QStringLiteral("4")));
    // "inf" and "nan" are texts a number parser may well accept, so they are tried beside plain
    // rubbish. A refused text leaves the earlier bound in place: the upper number is still 4 after
    // Done.
    for (const char *bad : {"inf", "nan", "x", ""})
        EXPECT_FALSE(sheet->setTo(QString::fromLatin1(bad))) << bad;
    sheet->done();
    ASSERT_TRUE(idle());
    const auto field = filterList().first();
    EXPECT_EQ(field->operatorIndex, 4);
    EXPECT_EQ(field->filterNumber, 2.0);
    EXPECT_EQ(field->filterUpperNumber, 4.0);
    for (const QString &key : shownKeys()) {
        // mid(3) cuts off "PD-". Idea n is rated 1 + n % 5, so PD-1 (2) and PD-3 (4) may be shown,
        // PD-4 (5) and PD-5 (1) may not.
        const int n = key.mid(3).toInt();
        EXPECT_TRUE(1 + n % 5 >= 2 && 1 + n % 5 <= 4) << key.toStdString();
    }

    // Opening an existing filter fills the choices from the field, so operator 4 is checked and
    // its bounds read as texts with a decimal, "2.0" and "4.0".
    sheet->pickFilter(0);
    EXPECT_EQ(names(sheet->choices(), "checked")[4], QStringLiteral("true"));
    EXPECT_EQ(sheet->choices()[4].toMap().value("from"), QStringLiteral("2.0"));
    EXPECT_EQ(sheet->choices()[4].toMap().value("to"), QStringLiteral("4.0"));
    // Moving from "between" to "greater than" carries the first number over; the second goes back
    // to 0 on Done, so no stale upper bound stays on the field.
    sheet->toggle(2);
    EXPECT_EQ(names(sheet->choices(), "inputs"), QStringList({"0", "0", "1", "0", "0", "0"}));
    sheet->done();
    ASSERT_TRUE(idle());
    EXPECT_EQ(field->operatorIndex, 2);
    EXPECT_EQ(field->filterNumber, 2.0);
    EXPECT_EQ(field->filterUpperNumber, 0.0) << "greater than keeps the first number only";
    sheet->pickFilter(0);
    sheet->toggle(5);
    EXPECT_EQ(names(sheet->choices(), "inputs"), QStringList({"0", "0", "0", "0", "0", "0"})) << "empty takes no number";
}

TEST_F(FilterSheetTest, UncheckingEveryChoiceRemovesTheFilterAndAnEmptyDoneAddsNothing)
{
    pick(QStringLiteral("Labels"));
    EXPECT_EQ(names(sheet->choices(), "text"), QStringList({"mobile", "growth", "no value"}));
    EXPECT_EQ(names(sheet->choices(), "chipColor"), QStringList({"#c1e4f7", "#ffd8b5", "#eeeeee"}));
    EXPECT_EQ(names(sheet->choices(), "chipOnLight"), QStringList({"true", "true", "true"}));
    sheet->toggle(0);
    sheet->done();
    ASSERT_TRUE(idle());
    ASSERT_EQ(filterList().size(), 1);
    sheet->pickFilter(0);
    EXPECT_EQ(names(sheet->choices(), "checked").first(), QStringLiteral("true"));
    // Nothing is checked after this, and Done then takes the filter off the list instead of
    // keeping one with an empty choice, which would match no idea.
    sheet->toggle(0);
    sheet->done();
    ASSERT_TRUE(idle());
    EXPECT_TRUE(filterList().isEmpty());
    // All ideas are back: 40 less the five archived ones, 8, 16, 24, 32 and 40.
    EXPECT_EQ(shownKeys().size(), 35);

    pick(QStringLiteral("Goals"));
    EXPECT_EQ(names(sheet->choices(), "text"), QStringList({"Retention", "Revenue", "Delight", "no value"}));
    EXPECT_EQ(names(sheet->choices(), "chipGrey"), QStringList({"true", "true", "true", "true"}))
        << "undecorated check-box options read grey";
    sheet->done();
    ASSERT_TRUE(idle());
    EXPECT_TRUE(filterList().isEmpty());
    // One for adding Labels, one for removing it, and one for the Done on Goals with nothing
    // checked.
    EXPECT_EQ(filtersSent().size(), 3) << "every Done hands the filters over";
}

TEST_F(FilterSheetTest, PeopleListUnassignedFirstAndStatusesFilterByTheirId)
{
    pick(QStringLiteral("Assignee"));
    const QVariantList people = sheet->choices();
    // The unassigned entry and three users. The first row asks for an avatar but has no address
    // for it, unlike the user after it.
    ASSERT_EQ(people.size(), 4);
    EXPECT_EQ(people.first().toMap().value("text"), QStringLiteral("Unassigned"));
    EXPECT_TRUE(people.first().toMap().value("avatar").toBool());
    EXPECT_EQ(people.first().toMap().value("avatarUrl"), QString());
    EXPECT_FALSE(people[1].toMap().value("avatarUrl").toString().isEmpty());
    sheet->toggle(0);
    sheet->done();
    ASSERT_TRUE(idle());
    ASSERT_TRUE(filterList().first()->selectedUsers);
    EXPECT_EQ(filterList().first()->selectedUsers->size(), 1);
    // Unassigned is stored as an empty optional inside the list, so the list has one entry
    // although no user is named.
    EXPECT_FALSE(filterList().first()->selectedUsers->first());
    for (const QString &key : shownKeys())
        EXPECT_EQ(key.mid(3).toInt() % 4, 0) << key.toStdString();

    pick(QStringLiteral("Status"));
    EXPECT_EQ(names(sheet->choices(), "text"), QStringList({"Parking lot", "Discovery", "Delivered"}));
    EXPECT_EQ(names(sheet->choices(), "statusCategory"), QStringList({"2", "4", "3"}));
    sheet->toggle(1);
    sheet->done();
    ASSERT_TRUE(idle());
    EXPECT_EQ(names(sheet->filters()), QStringList({"Assignee", "Status"}));
    for (const QString &key : shownKeys()) {
        const int n = key.mid(3).toInt();
        // Both filters must hold. Of 4, 16, 28 and 40, which have no assignee and are in
        // Discovery, 16 and 40 are archived, so PD-4 and PD-28 can remain.
        EXPECT_TRUE(n % 4 == 0 && n % 3 == 1) << key.toStdString();
    }
}

TEST_F(FilterSheetTest, DeleteAndClearAllHandTheListOverAndKeepTheMode)
{
    for (const char *name : {"Validated", "Labels"}) {
        pick(QString::fromLatin1(name));
        sheet->toggle(0);
        sheet->done();
        ASSERT_TRUE(idle());
    }
    ASSERT_EQ(names(sheet->filters()), QStringList({"Validated", "Labels"}));
    // A new sheet, so that both filters exist at its opening. This matters below: a removed one
    // joins the offered fields only when the search is next emptied.
    open();
    EXPECT_EQ(names(sheet->filters()), QStringList({"Validated", "Labels"}));
    sheet->remove(0);
    ASSERT_TRUE(idle());
    EXPECT_EQ(names(sheet->filters()), QStringList({"Labels"}));
    EXPECT_EQ(shownIndex(QStringLiteral("Validated")), -1) << "a filter at the opening is offered once the search empties";
    sheet->search(QStringLiteral("x"));
    sheet->search(QString());
    EXPECT_GE(shownIndex(QStringLiteral("Validated")), 0);

    sheet->pickFilter(0);
    // Called while Labels is open for choosing. The list is emptied, but the sheet keeps the
    // chosen field and its check mark, so the later Done puts Labels back.
    sheet->clearAll();
    ASSERT_TRUE(idle());
    EXPECT_TRUE(sheet->choosing()) << "Clear All keeps the choice screen";
    EXPECT_TRUE(filterList().isEmpty());
    EXPECT_EQ(shownKeys().size(), 35);
    sheet->done();
    ASSERT_TRUE(idle());
    EXPECT_EQ(names(sheet->filters()), QStringList({"Labels"})) << "Done adds the field back with its choice";
    // Two from the loop, then one each for remove, Clear All and the last Done.
    EXPECT_EQ(filtersSent().size(), 5);
}

TEST_F(FilterSheetTest, OpeningAgainStartsAfresh)
{
    sheet->search(QStringLiteral("im"));
    pick(QStringLiteral("Impact"));
    sheet->toggle(1);
    // Letting go of the adapter and taking it again resets the same sheet object: the search, the
    // chosen field and the unsaved toggle are all dropped.
    sheet->setDiscovery(nullptr);
    sheet->setDiscovery(&*adapter);
    EXPECT_FALSE(sheet->choosing());
    EXPECT_TRUE(sheet->choices().isEmpty());
    EXPECT_EQ(sheet->fields().size(), 11) << "the search is gone";
    pick(QStringLiteral("Impact"));
    EXPECT_EQ(names(sheet->choices(), "checked"), QStringList({"false", "false", "false", "false", "false", "false"}));
}

} // namespace filter_sheet_test
