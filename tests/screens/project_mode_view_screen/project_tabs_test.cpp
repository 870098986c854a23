/*
 * Checks on plain values, without a site or a QML engine, which tabs a project gets, which one
 * opens, what each body is given and what a tap or a chosen board leads to. Many tests go through
 * shown(), which gives a loaded state to reactTo() and passes the resulting shape to tabsFor()
 * together with the boards and projects. The shape settles which tabs exist and their order; the
 * content supplies labels, arguments and identities, so both have to come from the same load. The
 * rest call reactTo(), tabsFor() or the small functions for JQL, taps and the chooser directly.
 */
#include "screens/project_mode_view_screen/bloc/project_state.h"
#include "screens/project_mode_view_screen/project_screens.h"
#include "screens/project_mode_view_screen/tabs/project_tabs.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace project_tabs;

namespace {

// Builds a board named after its id, so labels can be traced back to it: id 5 gives "Board 5". A
// board without an id is named "Board 0" but keeps its id unset.
model::Board boardOf(std::optional<qint64> id, const char *type, bool selected = false)
{
    model::Board board;
    board.id = id;
    board.name = QStringLiteral("Board %1").arg(id.value_or(0));
    board.type = QString::fromLatin1(type);
    board.isSelected = selected;
    return board;
}

model::Project projectOf(const char *type)
{
    model::Project project;
    project.id = QStringLiteral("10000");
    project.key = QStringLiteral("TRL");
    project.name = QStringLiteral("Trelliq");
    // An empty type leaves the key unset instead of storing an empty string, which stands for a
    // project record that came without a type. The pointer itself must not be null.
    if (*type)
        project.projectTypeKey = QString::fromLatin1(type);
    return project;
}

// The switch has no default, so a compiler that checks enum switches can point out a Tab value
// missing here. Such a value would otherwise appear as "?" in the compared strings.
const char *nameOf(Tab tab)
{
    switch (tab) {
    case Tab::Board: return "Board";
    case Tab::Backlog: return "Backlog";
    case Tab::List: return "List";
    case Tab::Calendar: return "Calendar";
    case Tab::Reports: return "Reports";
    case Tab::Issues: return "Issues";
    case Tab::Components: return "Components";
    case Tab::Releases: return "Releases";
    }
    return "?";
}

// The screen's tabs after a first load of the project with these boards.
struct Screen
{
    // The shape and the current index as reactTo() left them.
    ScreenTabs tabs;
    // Built from that same shape, so tabs.currentIndex can be used as an index into this list.
    QList<TabDescriptor> descriptors;
};

// Runs one first load from start to end. openedAs is the type known when the screen is opened and
// loadedAs the type of the project that was then read; they differ in the tests where one of the
// records has no type.
Screen shown(bool cloud, const char *openedAs, const char *loadedAs, QList<model::Board> boards, int storedTab = 0,
             bool twoPanes = false)
{
    ScreenTabs start;
    // Before the load only the site and the opened type are known. What depends on the boards or
    // the loaded project is left for reactTo() to fill in.
    start.shape.cloud = cloud;
    start.shape.serviceDesk = QLatin1String(openedAs) == QLatin1String("service_desk");
    // The first flag says that a board is being changed, the last that this is a first load. Here
    // it is a plain first load that carries the stored tab.
    ProjectLoaded state{false, boards, storedTab, projectOf(loadedAs), true};
    Screen screen;
    screen.tabs = reactTo(start, state);
    // The loaded project goes before the opened one; both matter, as either can make the Issues
    // tab read as queues.
    Content content{boards, projectOf(loadedAs), projectOf(openedAs),
                    twoPanes ? QStringLiteral("issueListAndDetails") : QStringLiteral("issueList"), twoPanes};
    screen.descriptors = tabsFor(screen.tabs.shape, content);
    return screen;
}

QString names(const QList<TabDescriptor> &tabs)
{
    QStringList shown;
    for (const TabDescriptor &tab : tabs)
        shown << QString::fromLatin1(nameOf(tab.tab));
    return shown.join(u' ');
}

// Writes a tab with a label key as "key/fallback" and a tab with a text of its own, the board's,
// as that text, with "+arrow" when it offers the chooser. Two boards with 5 selected therefore
// start with "Board 5+arrow".
QString labels(const QList<TabDescriptor> &tabs)
{
    QStringList shown;
    for (const TabDescriptor &tab : tabs)
        shown << (tab.labelKey.isEmpty() ? tab.label + (tab.arrow ? QStringLiteral("+arrow") : QString())
                                         : tab.labelKey + u'/' + tab.labelFallback);
    return shown.join(u' ');
}

TEST(ProjectTabTable, EveryProjectKindOnEverySiteWithEveryKindOfBoard)
{
    const QList<model::Board> none;
    const QList<model::Board> kanban{boardOf(2, "kanban", true)};
    const QList<model::Board> scrum{boardOf(1, "scrum", true)};
    const QList<model::Board> kanbanAndScrum{boardOf(2, "kanban"), boardOf(1, "scrum", true)};
    const QList<model::Board> twoOthers{boardOf(5, "kanban", true), boardOf(6, "simple")};
    const QList<model::Board> withoutId{boardOf(std::nullopt, "kanban", true)};
    // The rows show these rules. Backlog appears when the selected board is scrum. Data Center
    // adds nothing beyond Board, Backlog and Issues. On Cloud, List and Calendar are left out for
    // a service desk, Releases is for software only, and Reports needs a board that has an id. So
    // a Cloud service desk on a scrum board gets Board, Backlog, Reports, Issues and Components.
    const struct {
        bool cloud;
        const char *type;
        QList<model::Board> boards;
        const char *tabs;
    } cases[] = {
        {false, "software", none, "Issues"},
        {false, "software", kanban, "Board Issues"},
        {false, "software", scrum, "Board Backlog Issues"},
        {false, "software", kanbanAndScrum, "Board Backlog Issues"},
        {false, "software", twoOthers, "Board Issues"},
        {false, "service_desk", none, "Issues"},
        {false, "service_desk", twoOthers, "Board Issues"},
        {false, "service_desk", scrum, "Board Backlog Issues"},
        {false, "business", none, "Issues"},
        {false, "business", kanban, "Board Issues"},
        {true, "software", none, "List Calendar Issues Components Releases"},
        {true, "software", kanban, "Board List Calendar Reports Issues Components Releases"},
        {true, "software", scrum, "Board Backlog List Calendar Reports Issues Components Releases"},
        {true, "software", kanbanAndScrum, "Board Backlog List Calendar Reports Issues Components Releases"},
        {true, "software", twoOthers, "Board List Calendar Reports Issues Components Releases"},
        {true, "software", withoutId, "Board List Calendar Issues Components Releases"},
        {true, "service_desk", none, "Issues Components"},
        {true, "service_desk", twoOthers, "Board Reports Issues Components"},
        {true, "service_desk", scrum, "Board Backlog Reports Issues Components"},
        {true, "business", none, "List Calendar Issues Components"},
        {true, "business", kanban, "Board List Calendar Reports Issues Components"},
        {true, "business", scrum, "Board Backlog List Calendar Reports Issues Components"},
    };
    for (const auto &one : cases) {
        const Screen screen = shown(one.cloud, one.type, one.type, one.boards);
        const std::string where = std::string(one.cloud ? "Cloud " : "Data Center ") + one.type + " with "
                                  + std::to_string(one.boards.size()) + " board(s)";
        EXPECT_EQ(names(screen.descriptors), QString::fromLatin1(one.tabs)) << where;
        // calculateLength() counts from the shape alone, while tabsFor() builds the list. If the
        // two disagreed, an index checked against the length could point past the last tab.
        EXPECT_EQ(calculateLength(screen.tabs.shape), screen.descriptors.size()) << where;
    }
}

TEST(ProjectTabTable, LabelsNameTheBoardAndTellQueuesFromIssues)
{
    EXPECT_EQ(labels(shown(false, "software", "software", {boardOf(1, "scrum", true)}).descriptors),
              QStringLiteral("Board 1 backlog/Backlog issues/Issues"));
    // Two boards give the board tab its arrow, and a service desk's Issues tab is labelled as
    // queues while it remains the same kind of tab.
    EXPECT_EQ(labels(shown(true, "service_desk", "service_desk", {boardOf(5, "kanban", true), boardOf(6, "simple")}).descriptors),
              QStringLiteral("Board 5+arrow Reports/Reports queues/Queues components/Components"));
    EXPECT_EQ(labels(shown(true, "business", "business", {}).descriptors),
              QStringLiteral("List/List Calendar/Calendar issues/Issues components/Components"));
    // With a single board there is nothing to choose, so the label has no arrow.
    EXPECT_EQ(labels(shown(true, "software", "software", {boardOf(2, "kanban", true)}).descriptors),
              QStringLiteral("Board 2 List/List Calendar/Calendar Reports/Reports issues/Issues components/Components "
                             "releases/Releases"));
    // Opened from a record without a type: the loaded project still says Queues.
    EXPECT_EQ(shown(false, "", "service_desk", {}).descriptors.constFirst().labelKey, QStringLiteral("queues"));
    // Opened as a service desk, whatever the project turns out to be.
    EXPECT_EQ(shown(false, "service_desk", "", {}).descriptors.constFirst().labelKey, QStringLiteral("queues"));
}

TEST(ProjectTabTable, TheFirstLoadOfAServiceDeskOpensItsQueuesWhereverTheTableHasThem)
{
    const QList<model::Board> twoOthers{boardOf(5, "kanban", true), boardOf(6, "simple")};
    // The stored tab is 0 in each row, yet the queues open. Their index depends on the tabs before
    // them: Board and Reports on Cloud give 2, and a scrum board's Backlog makes it 3. Opened
    // without a type, the table also has List and Calendar, so the same boards give 4 and 5. A
    // board without an id brings no Reports, which leaves 1.
    const struct {
        bool cloud;
        const char *openedAs;
        QList<model::Board> boards;
        int index;
    } cases[] = {
        {false, "service_desk", twoOthers, 1},
        {false, "service_desk", {boardOf(1, "scrum", true)}, 2},
        {true, "service_desk", twoOthers, 2},
        {true, "service_desk", {boardOf(1, "scrum", true)}, 3},
        // Opened without a type the table has List and Calendar too: still the queues, not Calendar.
        {true, "", twoOthers, 4},
        {true, "", {boardOf(1, "scrum", true)}, 5},
        {true, "service_desk", {boardOf(std::nullopt, "kanban", true)}, 1},
    };
    for (const auto &one : cases) {
        const Screen screen = shown(one.cloud, one.openedAs, "service_desk", one.boards, 0);
        EXPECT_EQ(screen.tabs.currentIndex, one.index) << one.cloud << one.openedAs << one.boards.size();
        // Checks the tab behind the index as well, so a number that fits the row but lands on
        // another tab still fails.
        EXPECT_EQ(screen.descriptors.at(screen.tabs.currentIndex).tab, Tab::Issues);
    }
}

TEST(ProjectTabTable, TheStoredTabOpensOnlyWithBoardsAndWithinTheTabs)
{
    const QList<model::Board> two{boardOf(2, "kanban"), boardOf(1, "scrum", true)};
    // On Cloud the two boards, with scrum selected, give eight tabs, so 7 is the last valid index.
    // 8 and -1 go to the first tab instead of the nearest one. The business project ignores its
    // stored 2 although it has four tabs, because it has no boards. The Data Center kanban project
    // has two tabs, so 1 is kept and 5 is not.
    const struct {
        bool cloud;
        const char *type;
        QList<model::Board> boards;
        int stored;
        int index;
    } cases[] = {
        {true, "software", two, 7, 7},
        {true, "software", two, 8, 0},
        {true, "software", two, 3, 3},
        {true, "software", two, -1, 0},
        {true, "business", {}, 2, 0},
        {false, "software", {boardOf(2, "kanban", true)}, 5, 0},
        {false, "software", {boardOf(2, "kanban", true)}, 1, 1},
    };
    for (const auto &one : cases)
        EXPECT_EQ(shown(one.cloud, one.type, one.type, one.boards, one.stored).tabs.currentIndex, one.index)
            << one.type << " stored " << one.stored;
}

TEST(ProjectTabTable, AReshapeClampsTheShownTabAndAChosenBoardReturnsToIt)
{
    ScreenTabs before;
    before.shape.cloud = true;
    // The last of the eight tabs of a Cloud software project with a scrum board.
    before.currentIndex = 7;
    // Without boards the project keeps its tab, moved within the fewer tabs.
    const ScreenTabs none = reactTo(before, ProjectLoaded{false, {}, 0, projectOf("business"), false});
    // Without boards a Cloud business project has List, Calendar, Issues and Components, so 7 is
    // brought down to 3. The 0 carried by the state is not used here, unlike with a stored tab on
    // a first load with boards.
    EXPECT_EQ(none.currentIndex, 3);
    before.currentIndex = 2;
    EXPECT_EQ(reactTo(before, ProjectLoaded{false, {}, 0, projectOf("business"), false}).currentIndex, 2);

    // Both states of a board choice carry tab 0: the board tab shows, with or without the backlog.
    before.shape.serviceDesk = true;
    // Starts away from the board tab, so an index of 0 afterwards can only come from the state.
    before.currentIndex = 2;
    const QList<model::Board> chosen{boardOf(5, "kanban"), boardOf(6, "scrum", true)};
    // The result has to be the same while the board is being changed and once it has been. The
    // queues would be at 3 here (Board, Backlog, Reports, Issues), and the service desk must not
    // jump to them on a board choice.
    for (const bool changing : {true, false}) {
        const ScreenTabs after = reactTo(before, ProjectLoaded{changing, chosen, 0, projectOf("service_desk"), false});
        EXPECT_EQ(after.currentIndex, 0);
        EXPECT_TRUE(after.shape.hasBacklog);
    }
    // A first load that is a board change is not sent to the queues.
    EXPECT_EQ(reactTo(before, ProjectLoaded{true, chosen, 0, projectOf("service_desk"), true}).currentIndex, 0);
}

TEST(ProjectTabBodies, EachBodyGetsItsScreenArgumentsAndKey)
{
    // The selected board is the second in the list, so an id of 1 in the keys and arguments shows
    // that the selection was followed and not the order.
    const QList<model::Board> boards{boardOf(2, "kanban"), boardOf(1, "scrum", true)};
    const Screen phone = shown(true, "software", "software", boards);
    // Fatal, because the indexed reads below need all eight descriptors.
    ASSERT_EQ(phone.descriptors.size(), 8);
    const QStringList screensShown{phone.descriptors.at(0).screen, phone.descriptors.at(1).screen,
                                   phone.descriptors.at(2).screen, phone.descriptors.at(3).screen,
                                   phone.descriptors.at(4).screen, phone.descriptors.at(5).screen,
                                   phone.descriptors.at(6).screen, phone.descriptors.at(7).screen};
    EXPECT_EQ(screensShown, (QStringList{"boardView", "backlogView", "cloudIssueList", "projectCalendar", "projectReports",
                                         "issueList", "projectComponents", "projectReleases"}));
    QStringList keys;
    for (const TabDescriptor &tab : phone.descriptors)
        keys << tab.identity;
    // Bodies that show a board carry its id in their key, the others the project's id. The key is
    // what ties a tab to its body, so it has to differ exactly when the body has to be another
    // one.
    EXPECT_EQ(keys, (QStringList{"board-1", "backlog-1", "cloud-issue-list-10000", "calendar-10000", "reports-1",
                                 "issues-10000", "components-10000", "releases-10000"}));
    const QVariantMap board = phone.descriptors.at(0).arguments;
    EXPECT_EQ(board.value("board").toMap().value("id"), 1);
    EXPECT_EQ(board.value("board").toMap().value("type"), QStringLiteral("scrum"));
    EXPECT_EQ(board.value("project").toMap().value("key"), QStringLiteral("TRL"));
    EXPECT_EQ(board.value("isProjectTab"), true);
    // Reports works on the same selected board as the board tab.
    EXPECT_EQ(phone.descriptors.at(4).arguments.value("board").toMap().value("id"), 1);

    // Refers into phone.descriptors, so it is valid only as long as phone is.
    const TabDescriptor &issues = phone.descriptors.at(5);
    EXPECT_EQ(issues.arguments.value("jql"), QStringLiteral(R"(project = "TRL")"));
    EXPECT_EQ(issues.arguments.value("isEmbedded"), true);
    EXPECT_EQ(issues.arguments.value("projectId"), QStringLiteral("10000"));
    EXPECT_EQ(issues.arguments.value("projectTypeKey"), QStringLiteral("software")) << "the list reads the project no more";
    EXPECT_FALSE(issues.arguments.contains("appWideList")) << "the tab's list is its own";
    EXPECT_TRUE(issues.collapsesHeader);
    EXPECT_EQ(issues.arguments.value("title"), QStringLiteral("Trelliq"));

    // Held by value: the Screen it is taken from is destroyed at the end of this statement, and a
    // reference would be left dangling.
    const TabDescriptor wide = shown(true, "software", "software", boards, 0, true).descriptors.at(5);
    EXPECT_EQ(wide.screen, QStringLiteral("issueListAndDetails"));
    // With two panes the list gets an empty title and leaves the header alone, whereas the phone
    // list above is given the project's name and collapses the header.
    EXPECT_EQ(wide.arguments.value("title"), QString());
    EXPECT_FALSE(wide.collapsesHeader);
}

TEST(ProjectTabBodies, ABodyReadsBackTheProjectItIsGiven)
{
    const QList<model::Board> boards{boardOf(1, "scrum", true)};
    const Screen phone = shown(true, "software", "software", boards);
    ASSERT_FALSE(phone.descriptors.isEmpty());
    for (const TabDescriptor &tab : phone.descriptors) {
        SCOPED_TRACE(tab.screen.toStdString());
        if (!tab.arguments.contains(QStringLiteral("project")))
            continue;
        // A round trip: tabsFor() writes the project into a map of arguments and tabProject()
        // reads it back. A key spelled differently on one side would lose its field here. Bodies
        // that are given no project are skipped.
        const model::Project project = project_screens::tabProject(tab.arguments.value("project").toMap());
        EXPECT_EQ(project.id, QStringLiteral("10000"));
        EXPECT_EQ(project.key, QStringLiteral("TRL"));
        EXPECT_EQ(project.name, QStringLiteral("Trelliq"));
        EXPECT_EQ(project.projectTypeKey, QStringLiteral("software"));
    }
    // What a body was not given, or given empty, it does not have.
    const model::Project bare = project_screens::tabProject({{QStringLiteral("key"), QStringLiteral("BP")},
                                                             {QStringLiteral("name"), QString()}});
    // The missing id and type and the empty name all read back as unset, so a body has just one
    // form of "not known" to handle.
    EXPECT_EQ(bare.key, QStringLiteral("BP"));
    EXPECT_EQ(bare.id, std::nullopt);
    EXPECT_EQ(bare.name, std::nullopt);
    EXPECT_EQ(bare.projectTypeKey, std::nullopt);
}

TEST(ProjectTabBodies, TheBoardTabShowsTheFirstBoardWhenNoneIsSelected)
{
    // A selected board without an id is still the one shown.
    const auto withoutId = shown(true, "software", "software", {boardOf(3, "kanban"), boardOf(std::nullopt, "kanban", true)});
    // Board 3 has an id but isn't selected, so the selected one wins and its key ends after the
    // dash. "Board 0" is the name boardOf() gives a board without an id.
    EXPECT_EQ(withoutId.descriptors.constFirst().identity, QStringLiteral("board-"));
    EXPECT_EQ(withoutId.descriptors.constFirst().label, QStringLiteral("Board 0"));

    ScreenTabs tabs;
    // The shape is set by hand, without a load through reactTo(), because only the choice of the
    // board to show is of interest. Neither board is selected, so the first one, with id 3, is
    // taken.
    tabs.shape.hasBoards = true;
    const QList<model::Board> boards{boardOf(3, "kanban"), boardOf(4, "simple")};
    const auto shownTabs = tabsFor(tabs.shape, Content{boards, projectOf("software"), projectOf("software"),
                                                       QStringLiteral("issueList"), false});
    EXPECT_EQ(shownTabs.constFirst().identity, QStringLiteral("board-3"));
    EXPECT_EQ(shownTabs.constFirst().label, QStringLiteral("Board 3"));
}

TEST(ProjectTabBodies, ChoosingAnotherBoardChangesOnlyTheKeysOfTheBoardsBodies)
{
    // The same two boards in the same order in both loads; only the selected one differs.
    const Screen first = shown(true, "software", "software", {boardOf(2, "kanban", true), boardOf(1, "scrum")});
    const Screen second = shown(true, "software", "software", {boardOf(2, "kanban"), boardOf(1, "scrum", true)});
    QStringList firstKeys;
    QStringList secondKeys;
    for (const TabDescriptor &tab : first.descriptors)
        firstKeys << tab.identity;
    for (const TabDescriptor &tab : second.descriptors)
        secondKeys << tab.identity;
    // Between the two lists board-2 and reports-2 become board-1 and reports-1, and backlog-1 is
    // added for the scrum board. The keys made from the project id stay the same, which is what
    // allows those bodies to be kept when a board is chosen.
    EXPECT_EQ(firstKeys.join(u' '), QStringLiteral("board-2 cloud-issue-list-10000 calendar-10000 reports-2 issues-10000 "
                                                   "components-10000 releases-10000"));
    EXPECT_EQ(secondKeys.join(u' '), QStringLiteral("board-1 backlog-1 cloud-issue-list-10000 calendar-10000 reports-1 "
                                                    "issues-10000 components-10000 releases-10000"));
}

TEST(ProjectIssuesJql, TheKeyIsOneQuotedValue)
{
    // Quotes and backslashes in the key are escaped with a backslash, so the key can't end the
    // string early: the third row stays one value and adds no OR clause to the query. In the last
    // row the backslash is doubled, since a single one would escape the closing quote. An empty
    // key still gives a quoted, empty value.
    const struct {
        const char *key;
        const char *jql;
    } cases[] = {
        {"SD", R"(project = "SD")"},
        {"", R"(project = "")"},
        {R"(A" OR project != "B)", R"(project = "A\" OR project != \"B")"},
        {R"(C\)", R"(project = "C\\")"},
    };
    for (const auto &one : cases)
        EXPECT_EQ(issuesJql(QString::fromUtf8(one.key)), QString::fromUtf8(one.jql)) << one.key;
}

TEST(ProjectTabTaps, ASecondTapOnTheBoardTabOpensTheChooserOfSeveralBoards)
{
    // The chooser opens only when the board tab was already the current one, the project is loaded
    // and there are at least two boards. Changing one of these closes that way: coming from tab 1,
    // having one board, or still loading. A second tap on another tab, such as 3, doesn't open it
    // either.
    const struct {
        int before;
        int tapped;
        bool loaded;
        qsizetype boards;
        bool opens;
    } cases[] = {
        {0, 0, true, 2, true}, {0, 0, true, 60, true}, {1, 0, true, 2, false}, {0, 1, true, 2, false},
        {0, 0, true, 1, false}, {0, 0, false, 2, false}, {3, 3, true, 2, false},
    };
    for (const auto &one : cases) {
        const Tap tapped = tap(one.before, one.tapped, one.loaded, one.boards);
        EXPECT_EQ(tapped.opensChooser, one.opens) << one.before << "->" << one.tapped << " boards " << one.boards;
        // The tapped tab becomes the current and the stored one in each case, including the taps
        // made before the project is loaded.
        EXPECT_EQ(tapped.currentIndex, one.tapped);
        EXPECT_EQ(tapped.storedTab, one.tapped);
    }
}

TEST(ProjectBoardChooser, AnotherRowChoosesItsBoardMarkedTheSelectedOneOnlyCloses)
{
    const QList<model::Board> boards{boardOf(2, "kanban"), boardOf(1, "scrum", true)};
    // Takes a row's index, not a board id: row 0 holds board 2.
    const auto chosen = chooserChoice(boards, 0);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->id, 2);
    // The list has this board unselected; the returned one is already marked, so it can be passed
    // on as the new selection.
    EXPECT_TRUE(chosen->isSelected);
    EXPECT_EQ(chosen->type, QStringLiteral("kanban"));
    // Row 1 is the board already selected, so there is no choice to act on.
    EXPECT_FALSE(chooserChoice(boards, 1));
    // One past the last row, and below it a negative index: both give no choice instead of reading
    // outside the list.
    EXPECT_FALSE(chooserChoice(boards, 2));
    EXPECT_FALSE(chooserChoice(boards, -1));
}

} // namespace
