#include "../project_mode_view_screen/project_app_flow_test.h"

#include "app/localization/app_texts.h"
#include "core/bloc/bloc_base.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/toasts.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "screens/cloud_issue_list_project_view_mode/bloc/list_view_rules.h"
#include "screens/cloud_issue_list_project_view_mode/view/cloud_issue_list_adapter.h"
#include "support/await.h"
#include "support/fake_jira/fault.h"
#include "toolbar_swipe.h"
#include "support/fake_jira/seed_data.h"
#include "table_cell_probe.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJSValue>

#include <algorithm>
#include <functional>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QSignalSpy>

#include <boost/json.hpp>

using testing_support::waitUntil;
namespace json = boost::json;

namespace {

/// Waits for the window's next frame.
bool nextFrame(QQuickWindow &window)
{
    QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
    window.update();
    return waitUntil([&] { return !frames.isEmpty(); });
}

// The road by taps on the fake Cloud site: signed in, Projects, the business
// project BP, its List tab; then the avatar filter and the grouping.
class CloudIssueListFlowTest : public ProjectAppFlowTest
{
protected:
    CloudIssueListFlowTest()
    {
        useCloud();
        windowSize = QSize(400, 800);
    }

    void openList()
    {
        ASSERT_NO_FATAL_FAILURE(signInWithToken(QStringLiteral("greetingChoice:projectsSVG")));
        ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_others_BP")));
        tap(QStringLiteral("projectRow_others_BP"));
        ASSERT_TRUE(waitForItem(QStringLiteral("cloudIssueList")));
        ASSERT_TRUE(waitForItem(QStringLiteral("cloudIssueCard_0")));
    }

    /// The gateway requests of one operation, oldest first.
    QList<fake_jira::RecordedRequest> gateway(const char *operation) const
    {
        QList<fake_jira::RecordedRequest> matching;
        for (const auto &request : site.requestsTo(QStringLiteral("/rest/gira/1/")))
            if (request.queryValue(QStringLiteral("operation")) == QLatin1String(operation))
                matching << request;
        return matching;
    }

    QString lastListJql() const
    {
        const auto pages = gateway("JWMListViewItems");
        if (pages.isEmpty())
            return {};
        const QByteArray body = pages.last().body;
        const json::value parsed = json::parse(std::string_view(body.constData(), size_t(body.size())));
        return QString::fromStdString(std::string(parsed.at("variables").at("jql").as_string()));
    }

    QString shownText(const QString &name) const
    {
        QQuickItem *item = shownItem(name);
        return item ? item->property("text").toString() : QString();
    }

    /// A property as plain variants: a view's var holds a script value.
    static QVariant plain(const QVariant &value)
    {
        return value.canConvert<QJSValue>() && value.userType() == qMetaTypeId<QJSValue>()
                   ? value.value<QJSValue>().toVariant()
                   : value;
    }

    /// Swipes the toolbar to the chip of this name and taps it.
    void tapChip(const char *name)
    {
        // The toolbar's chips come with the list's first answer: on a loaded machine later.
        ASSERT_TRUE(waitForItem(QStringLiteral("cloudIssueListToolbar")) && waitForItem(QString::fromLatin1(name))) << name;
        QQuickItem *toolbar = shownItem(QStringLiteral("cloudIssueListToolbar"));
        QQuickItem *chip = shownItem(QString::fromLatin1(name));
        ASSERT_TRUE(swipeToolbarTo(*view->window(), *toolbar, *chip)) << name;
        tap(QString::fromLatin1(name));
    }

    /// Opens BP's List tab with the summary and the select field Severity as its first columns,
    /// every BP issue of the store holding the severity "Critical".
    void openWithEditableColumns()
    {
        ASSERT_NO_FATAL_FAILURE(signInWithToken(QStringLiteral("greetingChoice:projectsSVG")));
        ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_others_BP")));
        for (json::value &issue : site.seed()->issues) {
            json::object &fields = issue.as_object().at("fields").as_object();
            if (fields.at("project").at("key") == "BP")
                fields["customfield_10032"] = json::object{{"id", "10100"}, {"value", "Critical"}};
        }
        [[maybe_unused]] auto stored = scope->app->preferences().setCloudProjectFields(
            {QStringLiteral("10003"), QStringLiteral("BP")}, {"summary", "customfield_10032", "status", "issuekey"});
        tap(QStringLiteral("projectRow_others_BP"));
        ASSERT_TRUE(waitForItem(QStringLiteral("cloudIssueList")));
        ASSERT_TRUE(waitUntil([&] { return adapter() && adapter()->body() == QLatin1String("rows"); }));
    }

    /// The open sheet of this name on the tab, once it has opened; null when it does not.
    QObject *openSheet(const char *name) const
    {
        QQuickItem *tab = shownItem(QStringLiteral("cloudIssueList"));
        QObject *sheet = tab ? tab->findChild<QObject *>(QString::fromLatin1(name)) : nullptr;
        return sheet && waitUntil([&] { return sheet->property("opened").toBool(); }) ? sheet : nullptr;
    }

    /// Closes the sheet and waits until it has gone.
    static bool closeSheet(QObject *sheet)
    {
        return QMetaObject::invokeMethod(sheet, "close") && waitUntil([&] { return !sheet->property("visible").toBool(); });
    }

    CloudIssueListAdapter *adapter() const
    {
        QQuickItem *tab = shownItem(QStringLiteral("cloudIssueList"));
        return tab ? tab->findChild<CloudIssueListAdapter *>() : nullptr;
    }

    /// The store's value of one field of the issue shown on this row.
    json::value storedField(int row, const char *fieldId)
    {
        const QString key = list_view_rules::issueKey(*adapter()->rows()->issueAt(row));
        const json::object *issue = site.seed()->issue(key);
        const json::value *value = issue ? issue->at("fields").as_object().if_contains(fieldId) : nullptr;
        return value ? *value : json::value(nullptr);
    }

    /// The text a cell shows: a card's cell by its name, a table's where its row draws it.
    QString cellText(const QString &cell) const
    {
        if (const auto drawn = table_cell_probe::find(view->window()->contentItem(), cell))
            return table_cell_probe::text(drawn);
        QQuickItem *item = shownItem(cell);
        QQuickItem *text = item ? findItem(item, QStringLiteral("cellText")) : nullptr;
        return text ? text->property("text").toString() : QString();
    }

    /// Taps a card's cell by its name, or a table's cell where its row draws it once the row
    /// stands still.
    void tapCell(const QString &cell)
    {
        if (!cell.startsWith(QLatin1String("cloudIssueCell_"))) {
            tap(cell);
            return;
        }
        table_cell_probe::Cell drawn;
        testing_support::StillItem still;
        ASSERT_TRUE(waitUntil([&] {
            drawn = table_cell_probe::find(view->window()->contentItem(), cell);
            return drawn && still.still(drawn.row);
        })) << cell.toStdString();
        QTest::mouseClick(view->window(), Qt::LeftButton, {}, table_cell_probe::centre(drawn).toPoint());
    }

    /// Waits until the edit sheet has closed and faded: while it fades its backdrop takes the taps.
    bool editSheetGone() const
    {
        QQuickItem *tab = shownItem(QStringLiteral("cloudIssueList"));
        QObject *sheet = tab ? tab->findChild<QObject *>(QStringLiteral("cloudIssueEditSheet")) : nullptr;
        return sheet && waitUntil([&] { return !sheet->property("visible").toBool(); });
    }

    /// The summary sheet's text replaced by this one, and "Done" tapped.
    void writeSummary(const QString &text)
    {
        ASSERT_TRUE(waitForItem(QStringLiteral("editSummaryField")));
        QQuickItem *field = shownItem(QStringLiteral("editSummaryField"));
        field->forceActiveFocus();
        QTest::keyClick(view->window(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(view->window(), Qt::Key_Backspace);
        if (!text.isEmpty())
            ASSERT_NO_FATAL_FAILURE(type(QStringLiteral("editSummaryField"), text));
        ASSERT_EQ(field->property("text").toString(), text);
        tap(QStringLiteral("editDone"));
    }

    /// A refused empty summary and then a new one through this cell; then the option "Major"
    /// through the select cell. Each write reaches the site and the row shows it.
    void editSummaryAndSelect(const QString &summaryCell, const QString &selectCell)
    {
        const json::value before = storedField(0, "summary");
        ASSERT_TRUE(before.is_string());
        EXPECT_TRUE(table_cell_probe::readsAs(cellText(summaryCell), QString::fromUtf8(before.as_string().c_str()))) << cellText(summaryCell).toStdString();

        // The sheet opens on the issue's summary, a fifth of the window high.
        tapCell(summaryCell);
        ASSERT_TRUE(waitForItem(QStringLiteral("editSummaryField")));
        EXPECT_EQ(shownItem(QStringLiteral("editSummaryField"))->property("text").toString(),
                  QString::fromUtf8(before.as_string().c_str()));
        QQuickItem *tab = shownItem(QStringLiteral("cloudIssueList"));
        QObject *sheet = tab ? tab->findChild<QObject *>(QStringLiteral("cloudIssueEditSheet")) : nullptr;
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->property("fraction").toDouble(), 0.25);
        // Jira refuses an empty summary: the toast says so, the sheet stays, nothing changes.
        ASSERT_NO_FATAL_FAILURE(writeSummary(QString()));
        ASSERT_TRUE(waitUntil([&] { return !scope->app->toasts().text().isEmpty(); }));
        EXPECT_EQ(scope->app->toasts().text(), QStringLiteral("Error, You must specify a summary of the issue."));
        ASSERT_TRUE(waitForItem(QStringLiteral("editDone"))) << "offered again";
        EXPECT_TRUE(shownItem(QStringLiteral("editSummaryField")));
        EXPECT_EQ(storedField(0, "summary"), before);
        EXPECT_TRUE(table_cell_probe::readsAs(cellText(summaryCell), QString::fromUtf8(before.as_string().c_str()))) << cellText(summaryCell).toStdString();

        ASSERT_NO_FATAL_FAILURE(writeSummary(QStringLiteral("Renamed in place")));
        ASSERT_TRUE(editSheetGone());
        EXPECT_EQ(storedField(0, "summary"), json::value("Renamed in place"));
        ASSERT_TRUE(waitUntil([&] { return table_cell_probe::readsAs(cellText(summaryCell), QLatin1String("Renamed in place")); }))
            << cellText(summaryCell).toStdString();
        EXPECT_FALSE(scope->app->dialogs().isOpen()) << "the sheet's own reload leaves no dialog";

        // The select sheet marks the issue's option; "Major" is written by its id.
        EXPECT_TRUE(table_cell_probe::readsAs(cellText(selectCell), QStringLiteral("Critical"))) << cellText(selectCell).toStdString();
        tapCell(selectCell);
        ASSERT_TRUE(waitForItem(QStringLiteral("editRow_1")));
        EXPECT_EQ(adapter()->editSheet().value("rows").toList().at(0).toMap().value("marked"), true);
        tap(QStringLiteral("editRow_1"));
        ASSERT_TRUE(waitUntil([&] {
            return adapter()->editSheet().value("rows").toList().at(1).toMap().value("marked").toBool();
        }));
        tap(QStringLiteral("editDone"));
        ASSERT_TRUE(editSheetGone());
        EXPECT_EQ(storedField(0, "customfield_10032").at("id"), json::value("10101"));
        ASSERT_TRUE(waitUntil([&] { return table_cell_probe::readsAs(cellText(selectCell), QLatin1String("Major")); }))
            << cellText(selectCell).toStdString();
        EXPECT_FALSE(scope->app->dialogs().isOpen());
    }

    /// Opens BP's List tab with the summary and the due date as its first columns, every BP
    /// issue of the store due on 10 March 2026.
    void openWithDueDates()
    {
        ASSERT_NO_FATAL_FAILURE(signInWithToken(QStringLiteral("greetingChoice:projectsSVG")));
        ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_others_BP")));
        for (json::value &issue : site.seed()->issues) {
            json::object &fields = issue.as_object().at("fields").as_object();
            if (fields.at("project").at("key") == "BP")
                fields["duedate"] = "2026-03-10";
        }
        [[maybe_unused]] auto stored = scope->app->preferences().setCloudProjectFields(
            {QStringLiteral("10003"), QStringLiteral("BP")}, {"summary", "duedate", "status", "issuekey"});
        tap(QStringLiteral("projectRow_others_BP"));
        ASSERT_TRUE(waitForItem(QStringLiteral("cloudIssueList")));
        ASSERT_TRUE(waitUntil([&] { return adapter() && adapter()->body() == QLatin1String("rows") && !adapter()->busy(); }));
    }

    /// A tap on the date cell opens the day picker on its day; the 20th picked is written to
    /// the site, the reload's "done" is answered and the cell shows the new day.
    void pickADay(const QString &dateCell)
    {
        const QString key = list_view_rules::issueKey(*adapter()->rows()->issueAt(0));
        ASSERT_TRUE(waitUntil([&] { return table_cell_probe::readsAs(cellText(dateCell), QLatin1String("2026-03-10")); }))
            << cellText(dateCell).toStdString();
        tapCell(dateCell);
        ASSERT_TRUE(waitForItem(QStringLiteral("cloudIssueDayPicker")));
        EXPECT_EQ(adapter()->datePicker().value("initial").toList(), (QVariantList{2026, 3, 10}));
        // Left without a day: nothing is written.
        tap(QStringLiteral("dayPickerCancel"));
        ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("cloudIssueDayPicker")); }));
        EXPECT_EQ(storedField(0, "duedate"), json::value("2026-03-10"));

        tapCell(dateCell);
        ASSERT_TRUE(waitForItem(QStringLiteral("dayPickerGrid")));
        QQuickItem *day = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (day = textItem(shownItem(QStringLiteral("dayPickerGrid")), "20")); }));
        tap(day);
        ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("cloudIssueDayPicker")); }));
        // The reload's message stays until "Okay".
        ASSERT_TRUE(waitUntil([&] { return scope->app->dialogs().isOpen(); }));
        EXPECT_EQ(scope->app->dialogs().message(), QStringLiteral("done"));
        const json::object *stored = site.seed()->issue(key);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->at("fields").at("duedate"), json::value("2026-03-20"));
        scope->app->dialogs().submit();
        ASSERT_TRUE(waitForDialogGone());
        ASSERT_TRUE(waitUntil([&] { return table_cell_probe::readsAs(cellText(dateCell), QLatin1String("2026-03-20")); }))
            << cellText(dateCell).toStdString();
    }

    /// The first shown item under `from` whose text is this.
    static QQuickItem *textItem(QQuickItem *from, const char *text)
    {
        if (!from || !from->isVisible())
            return nullptr;
        if (from->property("text").toString() == QLatin1String(text))
            return from;
        for (QQuickItem *child : from->childItems())
            if (QQuickItem *found = textItem(child, text))
                return found;
        return nullptr;
    }
};

TEST_F(CloudIssueListFlowTest, TheListFiltersByAnAvatarAndGroupsByStatus)
{
    ASSERT_NO_FATAL_FAILURE(signInWithToken(QStringLiteral("greetingChoice:projectsSVG")));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_others_BP")));
    // The columns chosen on an earlier visit, the summary among the card's first five.
    [[maybe_unused]] auto stored = scope->app->preferences().setCloudProjectFields(
        {QStringLiteral("10003"), QStringLiteral("BP")},
        {"issuekey", "summary", "status", "assignee", "priority", "labels"});
    tap(QStringLiteral("projectRow_others_BP"));
    ASSERT_TRUE(waitForItem(QStringLiteral("cloudIssueList")));
    ASSERT_TRUE(waitForItem(QStringLiteral("cloudIssueCard_0")));
    EXPECT_TRUE(lastListJql().contains(QStringLiteral("standardIssueTypes()"))) << lastListJql().toStdString();
    EXPECT_EQ(shownItem(QStringLiteral("cloudIssueListFields"))->property("count").toInt(), 6);

    // The avatar toggles its user as the assignee filter; the list reloads 300 ms later.
    // Counted once every page of the first load is in.
    ASSERT_TRUE(waitUntil([&] { return adapter() && adapter()->kind() == QLatin1String("Loaded") && !adapter()->busy(); }));
    const qsizetype loads = gateway("JWMListViewItems").size();
    tap(QStringLiteral("cloudIssueListAvatar_0"));
    ASSERT_TRUE(waitUntil([&] { return shownItem(QStringLiteral("cloudIssueListAvatar_0")) != nullptr; }));
    EXPECT_EQ(gateway("JWMListViewItems").size(), loads) << "nothing before the delay";
    scope->clock.advanceMs(300);
    ASSERT_TRUE(waitUntil([&] { return lastListJql().contains(QStringLiteral("assignee IN (")); }))
        << lastListJql().toStdString();
    ASSERT_TRUE(waitForItem(QStringLiteral("cloudIssueListToolbar")));

    // Grouping by status: the sheet's row checks, and the groups show when it closes.
    ASSERT_NO_FATAL_FAILURE(tapChip("cloudIssueListGroup"));
    ASSERT_TRUE(waitForItem(QStringLiteral("groupBy_status")));
    tap(QStringLiteral("groupBy_status"));
    ASSERT_TRUE(waitForItem(QStringLiteral("groupByCheck")));
    QTest::keyClick(view->window(), Qt::Key_Escape);
    ASSERT_TRUE(waitForItem(QStringLiteral("cloudIssueGroups")));
    ASSERT_TRUE(waitForItem(QStringLiteral("cloudIssueGroupTitle_0")));
    // Again, to list the rows as cards.
    ASSERT_NO_FATAL_FAILURE(tapChip("cloudIssueListGroup"));
    ASSERT_TRUE(waitForItem(QStringLiteral("groupByCheck")));
    tap(QStringLiteral("groupBy_status"));
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("groupByCheck")); }));
    QTest::keyClick(view->window(), Qt::Key_Escape);
    ASSERT_TRUE(waitForItem(QStringLiteral("cloudIssueCard_0")));

    // Six columns: the card shows five and "More".
    QQuickItem *card = shownItem(QStringLiteral("cloudIssueCard_0"));
    ASSERT_TRUE(card);
    EXPECT_EQ(plain(card->property("cardFields")).toList().size(), 6) << "the key, five columns and no rank";
    QQuickItem *more = findItem(card, QStringLiteral("cloudIssueCardMore"));
    ASSERT_TRUE(more);
    EXPECT_TRUE(more->isVisible());

}

// Quick create's type is picked on its own sheet of radio rows, which closes with the pick; the
// create sheet opened again starts on the first type.
TEST_F(CloudIssueListFlowTest, QuickCreatesTypeIsPickedOnItsSheetAndANewOpeningStartsOnTheFirst)
{
    ASSERT_NO_FATAL_FAILURE(openList());
    const QVariantList types = adapter()->quickCreate().value("types").toList();
    ASSERT_GE(types.size(), 2);
    const auto chipLabel = [&] {
        QQuickItem *chip = shownItem(QStringLiteral("createType"));
        return chip ? chip->property("label").toString() : QString();
    };
    ASSERT_NO_FATAL_FAILURE(tapChip("cloudIssueListCreate"));
    QObject *create = openSheet("createNewIssueSheet");
    ASSERT_TRUE(create);
    EXPECT_EQ(chipLabel(), types.at(0).toMap().value("name").toString());

    tap(QStringLiteral("createType"));
    QObject *picker = openSheet("createIssueTypeSheet");
    ASSERT_TRUE(picker);
    EXPECT_DOUBLE_EQ(picker->property("fraction").toDouble(), 0.3);
    ASSERT_TRUE(waitForItem(QStringLiteral("createTypeRow_1")));
    EXPECT_TRUE(shownItem(QStringLiteral("createTypeRow_0"))->property("checked").toBool());
    EXPECT_FALSE(shownItem(QStringLiteral("createTypeRow_1"))->property("checked").toBool());
    tap(QStringLiteral("createTypeRow_1"));
    ASSERT_TRUE(waitUntil([&] { return !picker->property("visible").toBool(); })) << "the pick closes the picker";
    EXPECT_TRUE(create->property("opened").toBool()) << "the create sheet stays";
    EXPECT_EQ(chipLabel(), types.at(1).toMap().value("name").toString());
    // Create sends the summary with the picked type; the sheet stays for the next one.
    type(QStringLiteral("createSummary"), QStringLiteral("Picked by its sheet"));
    tap(QStringLiteral("createSend"));
    ASSERT_TRUE(waitUntil([&] { return !site.requestsTo(QStringLiteral("/rest/api/3/issue")).isEmpty(); }));
    const QByteArray sent = site.requestsTo(QStringLiteral("/rest/api/3/issue")).constLast().body;
    const json::value fields = json::parse(std::string_view(sent.constData(), size_t(sent.size()))).at("fields");
    EXPECT_EQ(fields.at("summary").as_string(), "Picked by its sheet");
    ASSERT_TRUE(waitUntil([&] { return scope->app->dialogs().isOpen(); }));
    scope->app->dialogs().submit();
    ASSERT_TRUE(waitForDialogGone());
    EXPECT_TRUE(create->property("opened").toBool());

    ASSERT_TRUE(closeSheet(create));
    ASSERT_NO_FATAL_FAILURE(tapChip("cloudIssueListCreate"));
    ASSERT_TRUE(openSheet("createNewIssueSheet"));
    EXPECT_EQ(chipLabel(), types.at(0).toMap().value("name").toString());
}

// A phone as tall as the filters sheet, whose dates then stand inside the window.
class TallCloudIssueListFlowTest : public CloudIssueListFlowTest
{
protected:
    TallCloudIssueListFlowTest() { windowSize = QSize(400, 1400); }
};

// A switch row of the filters sheet changes its flag, and Clear empties the filter with the
// sheet left open.
TEST_F(TallCloudIssueListFlowTest, AFilterSwitchRowAndClearChangeTheFilterFromTheSheet)
{
    ASSERT_NO_FATAL_FAILURE(openList());
    ASSERT_TRUE(waitUntil([&] { return adapter() && adapter()->kind() == QLatin1String("Loaded") && !adapter()->busy(); }));
    ASSERT_NO_FATAL_FAILURE(tapChip("cloudIssueListFilters"));
    QObject *sheet = openSheet("cloudIssueListFiltersSheet");
    ASSERT_TRUE(sheet);
    tap(QStringLiteral("filterFlag_doneItems"));
    ASSERT_TRUE(waitUntil([&] { return adapter()->filters().value("doneItems").toBool() && !adapter()->busy(); }));
    EXPECT_TRUE(adapter()->filtersActive());
    tap(QStringLiteral("filtersClear"));
    ASSERT_TRUE(waitUntil([&] { return !adapter()->filtersActive() && !adapter()->busy(); }));
    EXPECT_FALSE(adapter()->filters().value("doneItems").toBool());
    EXPECT_TRUE(sheet->property("opened").toBool()) << "Clear leaves the sheet open";
    ASSERT_TRUE(closeSheet(sheet));
}

// A filter's date is picked, not typed: the field takes no keys, a tap opens the day picker on
// today (at the earliest its first offered day), and the picked day is the filter's; the cross
// empties it.
TEST_F(TallCloudIssueListFlowTest, AFilterDateIsPickedOnTheDayPicker)
{
    ASSERT_NO_FATAL_FAILURE(openList());
    ASSERT_TRUE(waitUntil([&] { return adapter() && adapter()->kind() == QLatin1String("Loaded") && !adapter()->busy(); }));
    ASSERT_NO_FATAL_FAILURE(tapChip("cloudIssueListFilters"));
    QObject *sheet = shownItem(QStringLiteral("cloudIssueList"))->findChild<QObject *>(QStringLiteral("cloudIssueListFiltersSheet"));
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(waitUntil([&] { return sheet->property("opened").toBool(); }));
    const QString field = QStringLiteral("filterDate_dateRangeStart");
    ASSERT_TRUE(waitForItem(field));
    QQuickItem *input = shownItem(field);
    ASSERT_TRUE(input);
    EXPECT_TRUE(input->property("readOnly").toBool());
    input->forceActiveFocus();
    for (const char c : std::string("2024"))
        QTest::keyClick(view->window(), c);
    EXPECT_EQ(shownText(field), QString()) << "typing writes nothing";

    tap(input);
    ASSERT_TRUE(waitForItem(QStringLiteral("dayPickerGrid")));
    EXPECT_EQ(adapter()->datePicker().value("first").toList(), (QVariantList{1993, 1, 1}));
    EXPECT_EQ(adapter()->datePicker().value("last").toList(), (QVariantList{2030, 1, 1}));
    // Today, or the first offered day when today lies before it.
    const QDate today = std::max(QDateTime::fromMSecsSinceEpoch(scope->app->clock().nowMs()).date(), QDate(1993, 1, 1));
    EXPECT_EQ(adapter()->datePicker().value("initial").toList(), (QVariantList{today.year(), today.month(), today.day()}));
    QQuickItem *day = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (day = textItem(shownItem(QStringLiteral("dayPickerGrid")), "20")); }));
    tap(day);
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("cloudIssueDayPicker")); }));
    const QString picked = QDate(today.year(), today.month(), 20).toString(QStringLiteral("yyyy-MM-dd"));
    ASSERT_TRUE(waitUntil([&] { return adapter()->filters().value("dateRangeStart").toString() == picked; }));
    EXPECT_TRUE(waitUntil([&] { return shownText(field) == picked; })) << shownText(field).toStdString();

    tap(QStringLiteral("filterDateClear_dateRangeStart"));
    ASSERT_TRUE(waitUntil([&] { return adapter()->filters().value("dateRangeStart").toString().isEmpty(); }));
    EXPECT_EQ(shownText(field), QString());
}

TEST_F(CloudIssueListFlowTest, ACardsSummaryAndSelectAreEditedInPlace)
{
    ASSERT_NO_FATAL_FAILURE(openWithEditableColumns());
    ASSERT_TRUE(waitForItem(QStringLiteral("cloudIssueCard_0")));
    ASSERT_NO_FATAL_FAILURE(editSummaryAndSelect(QStringLiteral("cloudIssueCardCell_0_summary"),
                                                 QStringLiteral("cloudIssueCardCell_0_customfield_10032")));
}

TEST_F(CloudIssueListFlowTest, ACardShowsItsTextsItsMoreAndItsRingWhileItIsWritten)
{
    ASSERT_NO_FATAL_FAILURE(openWithEditableColumns());
    ASSERT_TRUE(waitForItem(QStringLiteral("cloudIssueCard_0")));
    const auto part = [&](const QString &name) {
        QQuickItem *card = shownItem(QStringLiteral("cloudIssueCard_0"));
        return card ? findItem(card, name) : nullptr;
    };
    // A value's text is drawn; no ring turns.
    QQuickItem *summary = shownItem(QStringLiteral("cloudIssueCardCell_0_summary"));
    QQuickItem *text = summary ? findItem(summary, QStringLiteral("cellText")) : nullptr;
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->isVisible());
    ASSERT_TRUE(part(QStringLiteral("cloudIssueCardBusy")));
    EXPECT_FALSE(part(QStringLiteral("cloudIssueCardBusy"))->isVisible());

    // While the select's write is held the card's ring turns, and stops once the site answers.
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    site.addFault("PUT", QStringLiteral("/rest/api/3/issue/{key}"), fake_jira::Fault::normal().heldBy(hold).times(1));
    tap(QStringLiteral("cloudIssueCardCell_0_customfield_10032"));
    ASSERT_TRUE(waitForItem(QStringLiteral("editRow_1")));
    tap(QStringLiteral("editRow_1"));
    ASSERT_TRUE(waitUntil([&] {
        return adapter()->editSheet().value("rows").toList().at(1).toMap().value("marked").toBool();
    }));
    tap(QStringLiteral("editDone"));
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() >= 1; }));
    const auto turning = [&] {
        QQuickItem *ring = part(QStringLiteral("cloudIssueCardBusy"));
        return ring && ring->isVisible();
    };
    const bool turned = waitUntil(turning);
    hold->release();
    site.clearFaults();
    EXPECT_TRUE(turned);
    EXPECT_TRUE(waitUntil([&] { return !turning(); }));
    EXPECT_TRUE(editSheetGone());
}

// A card's actions control after its first field: the issue is searched anew by its key and
// its action sheet opens; the chosen entry acts on it. Hidden while the card's ring turns.
TEST_F(CloudIssueListFlowTest, ACardsActionsControlOpensTheIssuesActionSheet)
{
    ASSERT_NO_FATAL_FAILURE(openList());
    QQuickItem *card = shownItem(QStringLiteral("cloudIssueCard_0"));
    ASSERT_TRUE(card);
    QQuickItem *actions = findItem(card, QStringLiteral("cloudIssueCardActions_0"));
    ASSERT_TRUE(actions && actions->isVisible());
    EXPECT_FALSE(findItem(card, QStringLiteral("cloudIssueCardBusy"))->isVisible());
    const QString key = adapter()->rows()->data(adapter()->rows()->index(0, 0), CloudIssueTableModel::KeyRole).toString();
    ASSERT_FALSE(key.isEmpty());
    site.clearRequests();
    tap(actions);
    ASSERT_TRUE(waitForItem(QStringLiteral("issueActionsSheet")));
    bool searched = false;
    for (const fake_jira::RecordedRequest &request : site.requests())
        searched = searched || request.body.contains(QByteArray(R"x("jql":"issue in (\")x") + key.toUtf8() + R"x(\")")x");
    EXPECT_TRUE(searched) << "the issue is read anew by its key";
    type(QStringLiteral("issueActionsSearch"), QStringLiteral("copy"));
    tap(QStringLiteral("issueAction_copyKey"));
    ASSERT_TRUE(waitUntil([&] { return scope->app->toasts().text() == QStringLiteral("Issue key copied to clipboard"); }));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), key);
}

// Ten labels on a phone's card: as many chips as the value area holds after its 100, each slot
// 80 and 6 apart, then the count of the rest; a wider window holds one more.
TEST_F(CloudIssueListFlowTest, ACardsLabelsShowWhatTheirWidthHoldsThenTheCount)
{
    ASSERT_NO_FATAL_FAILURE(signInWithToken(QStringLiteral("greetingChoice:projectsSVG")));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_others_BP")));
    json::array labels;
    for (int n = 1; n <= 10; ++n)
        labels.push_back(json::string("l" + std::to_string(n)));
    for (json::value &issue : site.seed()->issues) {
        json::object &fields = issue.as_object().at("fields").as_object();
        if (fields.at("project").at("key") == "BP")
            fields["labels"] = labels;
    }
    [[maybe_unused]] auto stored = scope->app->preferences().setCloudProjectFields(
        {QStringLiteral("10003"), QStringLiteral("BP")}, {"labels", "summary", "status", "issuekey"});
    tap(QStringLiteral("projectRow_others_BP"));
    ASSERT_TRUE(waitForItem(QStringLiteral("cloudIssueCardCell_0_labels")));
    QQuickItem *cell = shownItem(QStringLiteral("cloudIssueCardCell_0_labels"));
    const auto shownChips = [&] {
        QStringList shown;
        for (int index = 0;; ++index) {
            QQuickItem *chip = findItem(cell, QStringLiteral("cellChip_%1").arg(index));
            if (!chip || !chip->isVisible())
                return shown;
            shown << chip->childItems().value(0)->property("text").toString();
        }
    };
    const auto moreText = [&] {
        QQuickItem *more = findItem(cell, QStringLiteral("cellMoreChip"));
        return more && more->isVisible() ? more->childItems().value(0)->property("text").toString() : QString();
    };
    struct Width
    {
        int window;
        // The value areas whose width less 100 holds the chips' slots: two from 272, three from 358.
        qreal least, most;
        QStringList chips;
        const char *more;
    };
    for (const Width &w : {Width{400, 272, 358, {"l1", "l2"}, "+8"}, Width{520, 358, 444, {"l1", "l2", "l3"}, "+7"}}) {
        view->window()->resize(w.window, 800);
        ASSERT_TRUE(waitUntil([&] { return shownChips() == w.chips; }))
            << w.window << ": " << shownChips().join(u',').toStdString() << " in " << cell->width();
        EXPECT_GE(cell->width(), w.least) << w.window;
        EXPECT_LT(cell->width(), w.most) << w.window;
        EXPECT_EQ(moreText(), QLatin1String(w.more)) << w.window;
    }
}

TEST_F(CloudIssueListFlowTest, ACardsDueDateIsPickedInPlace)
{
    ASSERT_NO_FATAL_FAILURE(openWithDueDates());
    ASSERT_TRUE(waitForItem(QStringLiteral("cloudIssueCard_0")));
    ASSERT_NO_FATAL_FAILURE(pickADay(QStringLiteral("cloudIssueCardCell_0_duedate")));
}

// The same road on a tablet, where the rows are a table of the shown columns.
class CloudIssueTableFlowTest : public CloudIssueListFlowTest
{
protected:
    CloudIssueTableFlowTest() { windowSize = QSize(1000, 800); }
};

TEST_F(CloudIssueTableFlowTest, ATableCellsSummaryAndSelectAreEditedInPlace)
{
    ASSERT_NO_FATAL_FAILURE(openWithEditableColumns());
    ASSERT_TRUE(waitForItem(QStringLiteral("cloudIssueTable")));
    ASSERT_TRUE(waitForItem(QStringLiteral("cloudIssueRow_0")));
    EXPECT_FALSE(shownItem(QStringLiteral("cloudIssueCard_0")));
    ASSERT_NO_FATAL_FAILURE(editSummaryAndSelect(QStringLiteral("cloudIssueCell_0_0"), QStringLiteral("cloudIssueCell_0_1")));
}

TEST_F(CloudIssueTableFlowTest, ATableCellsDueDateIsPickedInPlace)
{
    ASSERT_NO_FATAL_FAILURE(openWithDueDates());
    ASSERT_TRUE(waitForItem(QStringLiteral("cloudIssueRow_0")));
    ASSERT_NO_FATAL_FAILURE(pickADay(QStringLiteral("cloudIssueCell_0_1")));
}

// A tap on the key, which opens nothing, or between two cells leaves the table as it was; the
// summary beside the key opens its sheet.
TEST_F(CloudIssueTableFlowTest, TheKeyCellAndTheGapsBetweenCellsOpenNothing)
{
    ASSERT_NO_FATAL_FAILURE(openWithEditableColumns());
    ASSERT_TRUE(waitUntil([&] { return !adapter()->busy(); }));
    table_cell_probe::Cell key;
    testing_support::StillItem still;
    ASSERT_TRUE(waitUntil([&] {
        key = table_cell_probe::find(view->window()->contentItem(), QStringLiteral("cloudIssueCell_0_3"));
        return key && still.still(key.row);
    }));
    ASSERT_EQ(table_cell_probe::text(key), list_view_rules::issueKey(*adapter()->rows()->issueAt(0)));
    const auto nothingOpen = [&] {
        return adapter()->editSheet().isEmpty() && adapter()->datePicker().isEmpty() && !scope->app->dialogs().isOpen()
               && !shownItem(QStringLiteral("editSummaryField"));
    };
    const QRectF keyArea = table_cell_probe::rect(key);
    const QRectF summaryArea = table_cell_probe::rect({key.row, 0});
    // The key's middle, and the 12 pixels between the summary and the select.
    for (const QPointF at : {keyArea.center(), QPointF(summaryArea.right() + 6, summaryArea.center().y())}) {
        QTest::mouseClick(view->window(), Qt::LeftButton, {}, key.row->mapToScene(at).toPoint());
        ASSERT_TRUE(nextFrame(*view->window()));
        EXPECT_TRUE(nothingOpen()) << at.x();
    }
    QTest::mouseClick(view->window(), Qt::LeftButton, {}, table_cell_probe::centre({key.row, 0}).toPoint());
    EXPECT_TRUE(waitForItem(QStringLiteral("editSummaryField")));
}

// In Arabic the table runs from the right: the first column at the right end of each row, each
// cell's parts from its right edge; a tap still finds its cell.
TEST_F(CloudIssueTableFlowTest, InArabicTheRowsRunFromTheRight)
{
    ASSERT_NO_FATAL_FAILURE(openWithEditableColumns());
    ASSERT_TRUE(waitUntil([&] { return !adapter()->busy(); }));
    scope->app->texts().setLanguage(QStringLiteral("ar"), true);
    table_cell_probe::Cell summary;
    ASSERT_TRUE(waitUntil([&] {
        summary = table_cell_probe::find(view->window()->contentItem(), QStringLiteral("cloudIssueCell_0_0"));
        return summary && summary.row->property("mirrored").toBool();
    }));
    const qreal rowWidth = summary.row->width();
    ASSERT_EQ(rowWidth, 4 * 150);
    for (int column = 0; column < 4; ++column)
        EXPECT_EQ(table_cell_probe::rect({summary.row, column}), QRectF(rowWidth - 150 * column - 144, 0, 138, 40)) << column;
    // The summary's text and the status's badge end at their cells' right edges.
    const QVariantList text = table_cell_probe::partsOf(summary, QStringLiteral("text"));
    ASSERT_EQ(text.size(), 1);
    EXPECT_EQ(text.at(0).toMap().value(QStringLiteral("box")).toRectF().right(), table_cell_probe::rect(summary).right());
    const table_cell_probe::Cell status{summary.row, 2};
    const QVariantList badge = table_cell_probe::partsOf(status, QStringLiteral("badge"));
    ASSERT_EQ(badge.size(), 1);
    EXPECT_EQ(badge.at(0).toMap().value(QStringLiteral("box")).toRectF().right(), table_cell_probe::rect(status).right());

    testing_support::StillItem still;
    ASSERT_TRUE(waitUntil([&] { return still.still(summary.row); }));
    QTest::mouseClick(view->window(), Qt::LeftButton, {}, table_cell_probe::centre(summary).toPoint());
    ASSERT_TRUE(waitForItem(QStringLiteral("editSummaryField")));
    EXPECT_EQ(shownItem(QStringLiteral("editSummaryField"))->property("text").toString(),
              QString::fromUtf8(storedField(0, "summary").as_string().c_str()));
}

// On a tablet the column and filter sheets are the panel as tall as the window at its trailing
// edge, the left in Arabic; the group-by sheet stays the sheet from the bottom.
TEST_F(CloudIssueTableFlowTest, TheColumnAndFilterSheetsAreThePanelAtTheTrailingEdge)
{
    ASSERT_NO_FATAL_FAILURE(signInWithToken(QStringLiteral("greetingChoice:projectsSVG")));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_others_BP")));
    tap(QStringLiteral("projectRow_others_BP"));
    ASSERT_TRUE(waitForItem(QStringLiteral("cloudIssueRow_0")));
    const auto placeOf = [](QObject *sheet) {
        return QRectF(sheet->property("x").toReal(), sheet->property("y").toReal(), sheet->property("width").toReal(),
                      sheet->property("height").toReal());
    };
    ASSERT_NO_FATAL_FAILURE(tapChip("cloudIssueListFields"));
    QObject *fields = openSheet("cloudIssueListFieldsSheet");
    ASSERT_TRUE(fields);
    EXPECT_EQ(placeOf(fields), QRectF(700, 0, 300, 800));
    // It has no handle: its cross closes it.
    EXPECT_FALSE(shownItem(QStringLiteral("sheetHandle")));
    tap(QStringLiteral("fieldsSheetClose"));
    ASSERT_TRUE(waitUntil([&] { return !fields->property("visible").toBool(); }));
    // Closed, it reads the list again with its columns.
    ASSERT_TRUE(waitForItem(QStringLiteral("cloudIssueRow_0")));
    ASSERT_TRUE(waitUntil([&] { return !adapter()->busy(); }));

    ASSERT_NO_FATAL_FAILURE(tapChip("cloudIssueListGroup"));
    QObject *group = openSheet("cloudIssueListGroupBySheet");
    ASSERT_TRUE(group);
    EXPECT_EQ(placeOf(group), QRectF(180, 800 * 0.7, 640, 800 * 0.3));
    ASSERT_TRUE(closeSheet(group));

    scope->app->texts().setLanguage(QStringLiteral("ar"), true);
    ASSERT_TRUE(waitUntil([&] { return adapter()->kind() == QLatin1String("Loaded") && !adapter()->busy(); }));
    ASSERT_NO_FATAL_FAILURE(tapChip("cloudIssueListFilters"));
    QObject *filters = openSheet("cloudIssueListFiltersSheet");
    ASSERT_TRUE(filters);
    EXPECT_EQ(placeOf(filters), QRectF(0, 0, 300, 800));
    ASSERT_TRUE(closeSheet(filters));
}

// From its first rows the table makes a screen of rows ahead, a row a frame beyond its end,
// then shows only its own rows again; a screen scrolled down (rows taken again from the
// view's pool) shows each row's own issue under its own name.
TEST_F(CloudIssueTableFlowTest, RowsMadeAheadEndWithTheShownRowsAndAScrolledScreenShowsItsOwnRows)
{
    ASSERT_NO_FATAL_FAILURE(openWithEditableColumns());
    QQuickItem *table = shownItem(QStringLiteral("cloudIssueTable"));
    ASSERT_TRUE(table);
    ASSERT_TRUE(waitUntil([&] { return !adapter()->busy(); }));
    const int rows = adapter()->rows()->rows();
    const qreal height = table->height();
    ASSERT_GT(rows * 40, 2 * height) << "two screens of rows";
    // The farthest the view reached beyond its end: a screen and three rows.
    int ahead = 0;
    ASSERT_TRUE(waitUntil([&] {
        ahead = std::max(ahead, table->property("displayMarginEnd").toInt());
        return table->property("readAheadDone").toBool();
    }));
    EXPECT_GE(ahead, int(height) + 3 * 40);
    EXPECT_FALSE(table->property("readingAhead").toBool());
    EXPECT_EQ(table->property("displayMarginEnd").toInt(), 0);

    // The rows the view holds, shown, buffered or pooled.
    QQuickItem *content = table->property("contentItem").value<QQuickItem *>();
    ASSERT_TRUE(content);
    const auto madeRows = [&] {
        int made = 0;
        for (QQuickItem *child : content->childItems())
            made += child->objectName().startsWith(QLatin1String("cloudIssueRow_"));
        return made;
    };
    const int made = madeRows();
    table->setProperty("contentY", table->property("contentY").toDouble() + height);
    QQuickItem *first = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        QMetaObject::invokeMethod(table, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, first), Q_ARG(int, int(height / 40) + 1));
        return first != nullptr;
    }));
    int checked = 0;
    for (int row = int(height / 40) + 1; row < std::min(rows, int(2 * height / 40)); ++row, ++checked) {
        QQuickItem *line = nullptr;
        QMetaObject::invokeMethod(table, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, line), Q_ARG(int, row));
        ASSERT_TRUE(line) << row;
        EXPECT_EQ(line->objectName(), QStringLiteral("cloudIssueRow_%1").arg(row));
        // The key, the fourth column.
        EXPECT_EQ(table_cell_probe::text({line, 3}), list_view_rules::issueKey(*adapter()->rows()->issueAt(row))) << row;
    }
    EXPECT_GT(checked, 5);
    EXPECT_EQ(madeRows(), made) << "the screen's rows came from the pool";
}

// Each cell shows the part of its kind: a status badge with the status, a picture (a type's
// 16 wide, a person's 20 wide and round) before the name, the first chip and "+N" for
// more, or the text alone.
TEST_F(CloudIssueTableFlowTest, EachCellShowsThePartOfItsKind)
{
    ASSERT_NO_FATAL_FAILURE(signInWithToken(QStringLiteral("greetingChoice:projectsSVG")));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_others_BP")));
    int n = 0;
    for (json::value &issue : site.seed()->issues) {
        json::object &fields = issue.as_object().at("fields").as_object();
        if (fields.at("project").at("key") == "BP") {
            // None to three labels in turn: a cell shows the first as a chip and "+N" for more.
            json::array labels;
            for (const char *label : {"one", "two", "three"})
                if (labels.size() < size_t(n % 4))
                    labels.push_back(label);
            fields["labels"] = std::move(labels);
            ++n;
        }
    }
    [[maybe_unused]] auto stored = scope->app->preferences().setCloudProjectFields(
        {QStringLiteral("10003"), QStringLiteral("BP")}, {"status", "issuetype", "assignee", "labels", "summary", "issuekey"});
    tap(QStringLiteral("projectRow_others_BP"));
    ASSERT_TRUE(waitForItem(QStringLiteral("cloudIssueRow_7")));
    ASSERT_TRUE(waitUntil([&] { return !adapter()->busy(); }));
    ASSERT_TRUE(nextFrame(*view->window()));

    QSet<QString> kinds;
    bool fewChips = false;
    bool manyChips = false;
    const auto kindsOf = [](const QVariantList &parts) {
        QStringList named;
        for (const QVariant &part : parts)
            named << part.toMap().value(QStringLiteral("kind")).toString();
        return named;
    };
    const auto boxOf = [](const QVariant &part) { return part.toMap().value(QStringLiteral("box")).toRectF(); };
    const auto textOf = [](const QVariant &part) { return part.toMap().value(QStringLiteral("text")).toString(); };
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 6; ++column) {
            const QString name = QStringLiteral("cloudIssueCell_%1_%2").arg(row).arg(column);
            const table_cell_probe::Cell cell = table_cell_probe::find(view->window()->contentItem(), name);
            ASSERT_TRUE(cell) << name.toStdString();
            const QVariantMap value = adapter()->rows()->cellAt(row, column);
            const QString kind = value.value(QStringLiteral("kind")).toString();
            kinds << kind;
            const QVariantList parts = table_cell_probe::parts(cell);
            const QRectF area = table_cell_probe::rect(cell);
            const std::string at = name.toStdString() + " " + kind.toStdString();
            // Each cell stands in its column, inset 6 within the column's 150.
            EXPECT_EQ(area, QRectF(150 * column + 6, 0, 138, 40)) << at;
            for (const QVariant &part : parts)
                EXPECT_TRUE(area.contains(boxOf(part))) << at << " " << textOf(part).toStdString();
            if (kind == u"text") {
                EXPECT_EQ(kindsOf(parts), QStringList{QStringLiteral("text")}) << at;
                EXPECT_TRUE(table_cell_probe::readsAs(textOf(parts.value(0)), value.value(QStringLiteral("text")).toString())) << at;
                EXPECT_EQ(boxOf(parts.value(0)).left(), area.left()) << at;
            } else if (kind == u"status") {
                EXPECT_EQ(kindsOf(parts), QStringList{QStringLiteral("badge")}) << at;
                EXPECT_EQ(textOf(parts.value(0)), value.value(QStringLiteral("text")).toString()) << at;
                EXPECT_EQ(boxOf(parts.value(0)).left(), area.left()) << "the badge sits at the left: " << at;
            } else if (kind == u"icon" || kind == u"user") {
                ASSERT_EQ(kindsOf(parts), (QStringList{QStringLiteral("picture"), QStringLiteral("text")})) << at;
                const bool user = kind == u"user";
                const QRectF picture = boxOf(parts.at(0));
                EXPECT_EQ(picture.width(), user ? 20 : 16) << at;
                EXPECT_EQ(picture.left(), area.left()) << at;
                EXPECT_EQ(parts.at(0).toMap().value(QStringLiteral("round")).toBool(), user) << at;
                EXPECT_EQ(textOf(parts.at(0)), value.value(QStringLiteral("icon")).toString()) << at;
                EXPECT_EQ(boxOf(parts.at(1)).left() - area.left(), picture.width() + 6) << at;
                EXPECT_TRUE(table_cell_probe::readsAs(textOf(parts.at(1)), value.value(QStringLiteral("text")).toString())) << at;
            } else if (kind == u"chips") {
                const QStringList chips = value.value(QStringLiteral("chips")).toStringList();
                QStringList shown;
                QStringList expectedKinds;
                for (const QVariant &part : parts)
                    shown << textOf(part);
                QStringList expected = chips.mid(0, 1);
                for (qsizetype i = 0; i < expected.size(); ++i)
                    expectedKinds << QStringLiteral("chip");
                if (chips.size() > 1) {
                    expected << QStringLiteral("+%1").arg(chips.size() - 1);
                    expectedKinds << QStringLiteral("more");
                }
                EXPECT_EQ(shown, expected) << at;
                EXPECT_EQ(kindsOf(parts), expectedKinds) << at;
                // The chip at the cell's start in its box, 100 wide (the whole cell for a lone
                // value), and "+N" 6 after the box.
                const qreal box = chips.size() == 1 ? 138 : 100;
                for (qsizetype i = 0; i < parts.size(); ++i) {
                    EXPECT_EQ(boxOf(parts.at(i)).left(), area.left() + (i == 0 ? 0 : box + 6)) << at;
                    EXPECT_LE(boxOf(parts.at(i)).width(), box) << at;
                }
                (chips.size() > 1 ? manyChips : fewChips) = true;
            }
        }
    }
    EXPECT_TRUE(kinds.contains(QStringLiteral("status")) && kinds.contains(QStringLiteral("icon"))
                && kinds.contains(QStringLiteral("user")) && kinds.contains(QStringLiteral("chips"))
                && kinds.contains(QStringLiteral("text")))
        << QStringList(kinds.values()).join(u',').toStdString();
    EXPECT_TRUE(fewChips && manyChips);
}

// A table of groups does not scroll by itself: it shows all its rows and makes none ahead.
TEST_F(CloudIssueTableFlowTest, AGroupsTableMakesNoRowsAhead)
{
    ASSERT_NO_FATAL_FAILURE(openWithEditableColumns());
    ASSERT_TRUE(waitUntil([&] { return !adapter()->busy(); }));
    ASSERT_NO_FATAL_FAILURE(tapChip("cloudIssueListGroup"));
    ASSERT_TRUE(waitForItem(QStringLiteral("groupBy_status")));
    tap(QStringLiteral("groupBy_status"));
    ASSERT_TRUE(waitForItem(QStringLiteral("groupByCheck")));
    QTest::keyClick(view->window(), Qt::Key_Escape);
    ASSERT_TRUE(waitForItem(QStringLiteral("cloudIssueGroupTitle_0")));
    QQuickItem *groups = shownItem(QStringLiteral("cloudIssueGroups"));
    ASSERT_TRUE(groups);
    // A few frames for a reading that should not be.
    for (int frame = 0; frame < 5; ++frame)
        ASSERT_TRUE(nextFrame(*view->window()));
    QList<QQuickItem *> tables;
    const std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
        if (item != groups && item->metaObject()->indexOfProperty("readingAhead") >= 0 && item->isVisible())
            tables << item;
        for (QQuickItem *child : item->childItems())
            collect(child);
    };
    collect(groups);
    ASSERT_FALSE(tables.isEmpty());
    for (QQuickItem *table : std::as_const(tables)) {
        EXPECT_FALSE(table->property("readAhead").toBool());
        EXPECT_FALSE(table->property("readingAhead").toBool());
        EXPECT_EQ(table->property("displayMarginEnd").toInt(), 0);
    }
}

// A window taller than the list: every row shows, and the reading ahead waits for more rows
// until the table moves, which ends it for good.
class CloudIssueTallTableFlowTest : public CloudIssueListFlowTest
{
protected:
    CloudIssueTallTableFlowTest() { windowSize = QSize(1000, 2400); }

    /// The table with every row shown, still reading ahead.
    QQuickItem *readingTable()
    {
        QQuickItem *table = shownItem(QStringLiteral("cloudIssueTable"));
        if (!table || !waitUntil([&] { return !adapter()->busy(); }))
            return nullptr;
        EXPECT_LT(adapter()->rows()->rows() * 40, table->height()) << "every row shows";
        return waitUntil([&] { return table->property("readingAhead").toBool(); }) ? table : nullptr;
    }
};

TEST_F(CloudIssueTallTableFlowTest, ADragEndsTheReadingAheadForGood)
{
    ASSERT_NO_FATAL_FAILURE(openWithEditableColumns());
    QQuickItem *table = readingTable();
    ASSERT_TRUE(table);
    // Less than a row: the movement alone ends it.
    ASSERT_NO_FATAL_FAILURE(dragBy(QStringLiteral("cloudIssueTable"), -30, 200));
    ASSERT_TRUE(waitUntil([&] { return !table->property("readingAhead").toBool(); }));
    EXPECT_TRUE(table->property("readAheadDone").toBool());
    EXPECT_EQ(table->property("displayMarginEnd").toInt(), 0);
    // A list read again does not begin it again.
    adapter()->refresh();
    ASSERT_TRUE(waitUntil([&] { return !adapter()->busy() && table->property("count").toInt() > 0; }));
    ASSERT_TRUE(nextFrame(*view->window()));
    EXPECT_FALSE(table->property("readingAhead").toBool());
}

TEST_F(CloudIssueTallTableFlowTest, AMoveOfARowEndsTheReadingAhead)
{
    ASSERT_NO_FATAL_FAILURE(openWithEditableColumns());
    QQuickItem *table = readingTable();
    ASSERT_TRUE(table);
    const double from = table->property("contentY").toDouble();
    table->setProperty("contentY", from + 20);
    ASSERT_TRUE(nextFrame(*view->window()));
    EXPECT_TRUE(table->property("readingAhead").toBool()) << "half a row keeps it";
    table->setProperty("contentY", from + 40);
    EXPECT_FALSE(table->property("readingAhead").toBool());
    EXPECT_TRUE(table->property("readAheadDone").toBool());
    EXPECT_EQ(table->property("displayMarginEnd").toInt(), 0);
}

TEST_F(CloudIssueListFlowTest, ClosingTheTabWithAPageHeldEndsCleanly)
{
    ASSERT_NO_FATAL_FAILURE(signInWithToken(QStringLiteral("greetingChoice:projectsSVG")));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_others_BP")));
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    site.addFault("POST", QStringLiteral("/rest/gira/1/"), fake_jira::Fault::normal().heldBy(hold));
    tap(QStringLiteral("projectRow_others_BP"));
    ASSERT_TRUE(waitForItem(QStringLiteral("cloudIssueListLoading")));
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() >= 1; }));
    tap(QStringLiteral("projectBack"));
    const bool back = waitForItem(QStringLiteral("projectRow_recent_BP"));
    hold->release();
    site.clearFaults();
    ASSERT_TRUE(back);
    ASSERT_TRUE(waitUntil([&] { return BlocBase::endingCount() == 0; }));
}

} // namespace
