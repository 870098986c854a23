/*
 * Works out the project screen's tabs with functions that keep nothing between calls. reactTo
 * turns a loaded state into a new Shape and a valid index; tabOrder lists the tabs of that Shape,
 * and tabsFor gives each one its label, body screen, arguments and identity. A tab index is a
 * position in tabOrder, not a Tab value, so the same number can mean another tab once the shape
 * changes. calculateLength counts the same tabs without building the list and has to change along
 * with tabOrder.
 */
#include "screens/project_mode_view_screen/tabs/project_tabs.h"

#include "network/extensions/jql.h"
#include "screens/project_mode_view_screen/bloc/project_state.h"

#include <algorithm>

namespace project_tabs {

namespace {

const QString serviceDeskType = QStringLiteral("service_desk");

QVariantMap boardArguments(const model::Board &board)
{
    QVariantMap map{{QStringLiteral("name"), board.name.value_or(QString())},
                    {QStringLiteral("self"), board.self.value_or(QString())},
                    {QStringLiteral("type"), board.type.value_or(QString())},
                    {QStringLiteral("isSelected"), board.isSelected}};
    // The id is inserted only when present, so a body can tell a board without an id; the texts
    // fall back to empty strings instead.
    if (board.id)
        map.insert(QStringLiteral("id"), *board.id);
    return map;
}

QVariantMap projectArguments(const model::Project &project)
{
    return {{QStringLiteral("id"), project.id.value_or(QString())},
            {QStringLiteral("key"), project.key.value_or(QString())},
            {QStringLiteral("name"), project.name.value_or(QString())},
            {QStringLiteral("projectTypeKey"), project.projectTypeKey.value_or(QString())}};
}

// The suffix of a board tab's identity: id 42 gives "42", and a board without an id leaves just
// "board-".
QString boardKey(const model::Board &board)
{
    return board.id ? QString::number(*board.id) : QString();
}

// A body of another feature shown as a tab: it gets the board, the project and the tab flag.
TabDescriptor toolTab(Tab tab, const QString &key, const QString &fallback, const QString &screen,
                      const model::Board &board, const Content &content, const QString &identity)
{
    TabDescriptor one;
    one.tab = tab;
    one.labelKey = key;
    one.labelFallback = fallback;
    one.screen = screen;
    one.arguments = {{QStringLiteral("board"), boardArguments(board)},
                     {QStringLiteral("project"), projectArguments(content.project)},
                     {QStringLiteral("isProjectTab"), true}};
    one.identity = identity;
    return one;
}

TabDescriptor issuesTab(const Content &content)
{
    // Comparing an absent type with the text gives false, so a type missing on one record leaves
    // the choice to the other.
    const bool queues = content.opening.projectTypeKey == serviceDeskType
                        || content.project.projectTypeKey == serviceDeskType;
    TabDescriptor one;
    one.tab = Tab::Issues;
    one.labelKey = queues ? QStringLiteral("queues") : QStringLiteral("issues");
    one.labelFallback = queues ? QStringLiteral("Queues") : QStringLiteral("Issues");
    one.screen = content.issueListScreen;
    const QString projectId = content.project.id.value_or(QString());
    one.arguments = {{QStringLiteral("jql"), issuesJql(content.project.key.value_or(QString()))},
                     {QStringLiteral("title"), content.twoPanes ? QString() : content.project.name.value_or(QString())},
                     {QStringLiteral("isEmbedded"), true},
                     {QStringLiteral("projectId"), projectId}};
    // The project was read for the tabs: the list takes its type instead of reading it again.
    if (const QString type = content.project.projectTypeKey.value_or(QString()); !type.isEmpty())
        one.arguments.insert(QStringLiteral("projectTypeKey"), type);
    one.identity = QStringLiteral("issues-") + projectId;
    one.collapsesHeader = !content.twoPanes;
    return one;
}

} // namespace

model::Board selectedBoard(const QList<model::Board> &boards)
{
    const auto found = std::find_if(boards.begin(), boards.end(), [](const model::Board &b) { return b.isSelected; });
    return found == boards.end() ? model::Board{} : *found;
}

int calculateLength(const Shape &shape)
{
    // Issues is in every shape, hence the 1. A cloud software project on a scrum board with an id
    // gives 1 + 1 + 1, then 2 for List and Calendar, 1 for Reports and 1 + 1 for Components and
    // Releases: 8.
    int count = 1 + int(shape.hasBoards) + int(shape.hasBacklog);
    if (shape.cloud) {
        count += shape.serviceDesk ? 0 : 2;
        count += int(shape.hasBoards && shape.boardHasId);
        count += 1 + int(shape.showsReleases);
    }
    return count;
}

QList<Tab> tabOrder(const Shape &shape)
{
    QList<Tab> order;
    if (shape.hasBoards)
        order << Tab::Board;
    if (shape.hasBacklog)
        order << Tab::Backlog;
    if (shape.cloud && !shape.serviceDesk)
        order << Tab::List << Tab::Calendar;
    if (shape.cloud && shape.hasBoards && shape.boardHasId)
        order << Tab::Reports;
    order << Tab::Issues;
    if (shape.cloud)
        order << Tab::Components;
    // reactTo sets showsReleases only on a cloud site, which keeps this in step with
    // calculateLength.
    if (shape.showsReleases)
        order << Tab::Releases;
    return order;
}

QString issuesJql(const QString &projectKey)
{
    return QStringLiteral("project = ") + Jql::quote(projectKey);
}

QList<TabDescriptor> tabsFor(const Shape &shape, const Content &content)
{
    const model::Board selected = selectedBoard(content.boards);
    const QString projectId = content.project.id.value_or(QString());
    QList<TabDescriptor> tabs;
    for (const Tab tab : tabOrder(shape)) {
        switch (tab) {
        case Tab::Board: {
            const bool anySelected = std::any_of(content.boards.begin(), content.boards.end(),
                                                 [](const model::Board &b) { return b.isSelected; });
            // With boards but none marked, the tab shows the first one. The isEmpty test guards
            // first(), which needs a non-empty list.
            const model::Board shown = anySelected || content.boards.isEmpty() ? selected : content.boards.first();
            TabDescriptor board = toolTab(tab, QString(), QString(), screens::board, shown, content,
                                          QStringLiteral("board-") + boardKey(shown));
            // The name is shown untranslated, so the key stays empty; the adapter's tabTitles
            // takes an empty key as the sign to use label.
            board.label = shown.name.value_or(QString());
            board.arrow = content.boards.size() >= 2;
            tabs << board;
            break;
        }
        case Tab::Backlog:
            tabs << toolTab(tab, QStringLiteral("backlog"), QStringLiteral("Backlog"), screens::backlog, selected, content,
                            QStringLiteral("backlog-") + boardKey(selected));
            break;
        case Tab::List:
            tabs << toolTab(tab, QStringLiteral("List"), QStringLiteral("List"), screens::list, selected, content,
                            QStringLiteral("cloud-issue-list-") + projectId);
            break;
        case Tab::Calendar:
            tabs << toolTab(tab, QStringLiteral("Calendar"), QStringLiteral("Calendar"), screens::calendar, selected,
                            content, QStringLiteral("calendar-") + projectId);
            break;
        case Tab::Reports:
            tabs << toolTab(tab, QStringLiteral("Reports"), QStringLiteral("Reports"), screens::reports, selected, content,
                            QStringLiteral("reports-") + boardKey(selected));
            break;
        case Tab::Issues:
            tabs << issuesTab(content);
            break;
        case Tab::Components:
            tabs << toolTab(tab, QStringLiteral("components"), QStringLiteral("Components"), screens::components,
                            selected, content, QStringLiteral("components-") + projectId);
            break;
        case Tab::Releases:
            tabs << toolTab(tab, QStringLiteral("releases"), QStringLiteral("Releases"), screens::releases, selected,
                            content, QStringLiteral("releases-") + projectId);
            break;
        }
    }
    return tabs;
}

ScreenTabs reactTo(const ScreenTabs &before, const ProjectLoaded &state)
{
    // The copy carries over cloud and serviceDesk, which the adapter sets before the first load;
    // the other four flags are computed again from the state.
    ScreenTabs after = before;
    Shape &shape = after.shape;
    shape.hasBoards = !state.boards.isEmpty();
    const model::Board selected = selectedBoard(state.boards);
    shape.hasBacklog = shape.hasBoards && selected.type == QLatin1String("scrum");
    shape.boardHasId = shape.hasBoards && selected.id.has_value();
    shape.showsReleases = shape.cloud && state.project.projectTypeKey == QLatin1String("software");
    const int count = calculateLength(shape);
    // The old index may lie past a strip that got shorter: index 7 with 5 tabs left becomes 4.
    if (after.currentIndex >= count)
        after.currentIndex = std::max(0, count - 1);
    // Without boards neither the service desk rule nor the stored tab applies, and the clamped
    // index stands.
    if (!shape.hasBoards)
        return after;
    if (state.project.projectTypeKey == serviceDeskType && state.isFirstLoad && !state.isBoardChanging) {
        // The position is looked up because it moves with the shape: a cloud project opened as a
        // service desk, on a kanban board with an id, has Board, Reports, Issues, Components, so
        // the index is 2. Issues is in every order, so the lookup can't give -1.
        after.currentIndex = int(tabOrder(shape).indexOf(Tab::Issues));
        return after;
    }
    // A stored tab outside the strip is ignored rather than clamped, which leaves the index
    // settled above.
    if (state.initialTab >= 0 && state.initialTab < count)
        after.currentIndex = state.initialTab;
    return after;
}

Tap tap(int before, int tapped, bool loaded, qsizetype boardCount)
{
    // Index 0 is the board tab whenever there are boards, so the count of 2 also settles which tab
    // was tapped. Going from 0 to 0 with 2 boards opens the chooser; going from 3 to 0 only
    // switches.
    return {tapped, tapped, tapped == 0 && before == 0 && loaded && boardCount >= 2};
}

std::optional<model::Board> chooserChoice(const QList<model::Board> &boards, int row)
{
    // The range tests come first because at() must not be given a row outside the list.
    if (row < 0 || row >= boards.size() || boards.at(row).isSelected)
        return std::nullopt;
    return boards.at(row).copyWith(std::nullopt, true);
}

} // namespace project_tabs
