/*
 * Checks the plain rules behind the projects list with no network, database or page: which
 * projects a filter lets through, what a tap writes and opens, how the row model takes new lines,
 * and when two loaded states are equal. Small builders make the projects, types and recent rows,
 * and each test passes them straight to the code under test. The tests share no state, so they can
 * run in any order. The row model tests also listen to Qt's model signals, because the way the
 * model changes matters there as much as its final content.
 */
#include "screens/projects_list_screen/bloc/projects_filter.h"
#include "screens/projects_list_screen/bloc/projects_state.h"
#include "screens/projects_list_screen/view/project_rows_model.h"
#include "screens/projects_list_screen/view/project_tap.h"

#include <QPersistentModelIndex>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Sets only the key, name and type. The address, id, lead and avatars keep their defaults, so a
// test that needs one sets it afterwards.
model::Project projectOf(const char *key, const char *name, const char *type)
{
    model::Project project;
    project.key = QString::fromLatin1(key);
    project.name = QString::fromLatin1(name);
    project.projectTypeKey = QString::fromLatin1(type);
    return project;
}

// The type goes into priorityKey, while iconPath gets a text equal to no type key used here. A
// filter reading the wrong field would therefore give a different result.
RecentProjects recentOf(const char *key, const char *name, const char *type)
{
    RecentProjects row;
    row.projectKey = QString::fromLatin1(key);
    row.projectName = QString::fromLatin1(name);
    row.priorityKey = QString::fromLatin1(type);
    row.iconPath = QStringLiteral("not the type");
    return row;
}

model::ProjectType typeOf(const char *key, bool selected)
{
    model::ProjectType type;
    type.key = QString::fromLatin1(key);
    type.isSelected = selected;
    return type;
}

// One row of the filter table. The name is printed when the row fails, and shown holds the
// expected keys in their expected order.
struct FilterCase
{
    const char *name;
    QList<model::ProjectType> types;
    QString text;
    QStringList shown;
};

TEST(ProjectsFilter, PassesByTextAndSelectedTypeInTheListsOrder)
{
    // The order here is the order expected back. The type of ODD is in none of the type lists
    // below, which makes it the unknown kind.
    const QList<model::Project> projects{projectOf("TRL", "Trelliq", "software"), projectOf("SD", "Service Desk", "service_desk"),
                                         projectOf("ODD", "Strange", "unknown_kind"), projectOf("BP", "Trellis Plans", "business")};
    const QList<model::ProjectType> all{typeOf("software", true), typeOf("service_desk", true), typeOf("business", true)};
    // Text has to match the name or the key, and the type must not be a cleared one. With software
    // cleared and "tr" typed, TRL matches the text but falls to its type, SD fails the text, ODD
    // passes because "Strange" contains "tr" and its type is unlisted, and BP passes both tests.
    const QList<FilterCase> cases{
        {"every type, no text", all, {}, {"TRL", "SD", "ODD", "BP"}},
        {"name in any case", all, QStringLiteral("TREL"), {"TRL", "BP"}},
        {"key alone", all, QStringLiteral("sd"), {"SD"}},
        {"text is not trimmed", all, QStringLiteral(" trel"), {}},
        {"a cleared type", {typeOf("software", false), typeOf("service_desk", true), typeOf("business", true)},
         QStringLiteral("tr"), {"ODD", "BP"}},
        {"every type cleared: only the unknown type stays", {typeOf("software", false), typeOf("service_desk", false),
                                                             typeOf("business", false)}, {}, {"ODD"}},
        {"no type list (its request failed): text alone", {}, QStringLiteral("s"), {"SD", "ODD", "BP"}},
        {"no type list, no text", {}, {}, {"TRL", "SD", "ODD", "BP"}},
    };
    for (const FilterCase &row : cases) {
        QStringList keys;
        // Dereferencing the key is fine because projectOf gives each of these projects one.
        for (const model::Project &project : projects_filter::projects(projects, row.types, row.text))
            keys << *project.key;
        EXPECT_EQ(keys, row.shown) << row.name;
    }

    // Recent rows read their type from priorityKey, never from iconPath.
    const QList<RecentProjects> recent{recentOf("TRL", "Trelliq", "software"), recentOf("SD", "Service Desk", "service_desk")};
    // Both names contain "e", so only the type can separate the rows: software is cleared and TRL
    // goes. Had iconPath been read, both rows would count as an unknown type and two would remain.
    const QList<RecentProjects> shown =
        projects_filter::recentProjects(recent, {typeOf("software", false), typeOf("service_desk", true)}, QStringLiteral("e"));
    // Stops the test here on a wrong size, since first() must not be called on an empty list.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first().projectKey, QStringLiteral("SD"));
}

TEST(ProjectTap, TheRowsWrittenAndThePageShownForAProject)
{
    model::Project project = projectOf("TRL", "Trelliq", "software");
    project.self = QStringLiteral("https://jira.example.com/rest/api/2/project/10000");
    project.id = QStringLiteral("10000");
    project.avatarUrls = model::AvatarUrls{QStringLiteral("https://jira.example.com/secure/projectavatar?size=xsmall&pid=1"), {}, {}};
    model::JiraUser lead;
    lead.displayName = QStringLiteral("Demo User");
    project.lead = lead;

    // The arguments after the project are the user id, 7, and the tap time, 1234.
    const RecentProjects row = project_tap::recentRowFor(project, 7, 1234);
    EXPECT_EQ(row.currentClickTimesStamp, 1234);
    EXPECT_EQ(row.projectURL, project.self);
    EXPECT_EQ(row.projectName, QStringLiteral("Trelliq"));
    // The type key is written to both iconPath and priorityKey, though the filter goes by
    // priorityKey.
    EXPECT_EQ(row.iconPath, QStringLiteral("software"));
    EXPECT_EQ(row.priorityKey, QStringLiteral("software"));
    EXPECT_EQ(row.projectImageUrl, project.avatarUrls->x48);
    EXPECT_EQ(row.leaderName, QStringLiteral("Demo User"));
    EXPECT_EQ(row.projectKey, QStringLiteral("TRL"));
    EXPECT_EQ(row.userID, 7);
    // The project holds its id as text, "10000", and the row stores it as a number.
    EXPECT_EQ(row.projectID, 10000);

    // Touching an existing row yields one with the new user and time and the same project address.
    const RecentProjects again = project_tap::touched(row, 8, 5678);
    EXPECT_EQ(again.currentClickTimesStamp, 5678);
    EXPECT_EQ(again.userID, 8);
    EXPECT_EQ(again.projectURL, row.projectURL);

    const RecentlyViewed item = project_tap::viewedItemFor(project, 7, 1234);
    // The viewed item's address is the text "project=" followed by the key, not a web address, and
    // itemKeys repeats it.
    EXPECT_EQ(item.itemURL, QStringLiteral("project=TRL"));
    EXPECT_EQ(item.itemKeys, QStringLiteral("project=TRL"));
    EXPECT_EQ(item.itemType, QStringLiteral("project"));
    EXPECT_EQ(item.itemName, QStringLiteral("Trelliq"));
    EXPECT_EQ(item.projectType, QStringLiteral("software"));
    EXPECT_EQ(item.itemIconURL, project.avatarUrls->x48);
    EXPECT_EQ(item.projectID, 10000);
    EXPECT_EQ(item.userID, 7);
    EXPECT_EQ(item.currentClickTimesStamp, 1234);
    // The avatar address is rebuilt from the stored one: size changes from xsmall to xxxlarge, pid
    // stays as it was, and format=png is added at the end.
    EXPECT_EQ(project_tap::avatarOf(project).toStdString(), "https://jira.example.com/secure/projectavatar?size=xxxlarge&pid=1&format=png");

    const HomePage page = project_tap::pageFor(project);
    EXPECT_EQ(page.screen, QStringLiteral("project"));
    EXPECT_EQ(page.arguments.value(QStringLiteral("projectKey")), QStringLiteral("TRL"));

    // A project without an id: 0 in the recent row, -1 in the viewed item and the discovery page.
    model::Project discovery = projectOf("IDEA", "Ideas", "product_discovery");
    EXPECT_EQ(project_tap::recentRowFor(discovery, 7, 1).projectID, 0);
    EXPECT_EQ(project_tap::viewedItemFor(discovery, 7, 1).projectID, -1);
    EXPECT_EQ(project_tap::pageFor(discovery).screen, QStringLiteral("jpd"));
    // Comparing the whole map also proves that the discovery page gets no argument besides these
    // two; unlike the ordinary page, it is given no projectKey.
    EXPECT_EQ(project_tap::pageFor(discovery).arguments,
              (QVariantMap{{QStringLiteral("projectId"), qint64(-1)}, {QStringLiteral("title"), QStringLiteral("Ideas")}}));
    discovery.id = QStringLiteral("10400");
    EXPECT_EQ(project_tap::pageFor(discovery).arguments.value(QStringLiteral("projectId")), qint64(10400));

    // The site's text is never read as markup.
    EXPECT_EQ(project_tap::titleOf(projectOf("A<B", "R&D <b>", "software")), QStringLiteral("R&amp;D &lt;b&gt; - <i>A&lt;B</i>"));
    model::Project keyless = projectOf("", "Plain", "software");
    // With no key at all, the title drops the dash and the italics and is just the name.
    keyless.key.reset();
    EXPECT_EQ(project_tap::titleOf(keyless), QStringLiteral("Plain"));
}

// Each line's place in its section is the list's size before the line is added: "b" and "d" get 0
// and 1.
QList<ProjectRow> linesOf(const QStringList &keys)
{
    QList<ProjectRow> lines;
    for (const QString &key : keys)
        lines << ProjectRow{key, QStringLiteral("project"), QStringLiteral("others"), int(lines.size()), key, {}, {}, {}, {}};
    return lines;
}

QStringList keysOf(const ProjectRowsModel &model)
{
    QStringList keys;
    for (const ProjectRow &row : model.rows())
        keys << row.key;
    return keys;
}

TEST(ProjectRowsModel, NewLinesChangeTheModelInPlace)
{
    ProjectRowsModel model;
    model.show(linesOf({"a", "b", "c", "d", "e"}));
    ASSERT_EQ(keysOf(model), (QStringList{"a", "b", "c", "d", "e"}));
    // A persistent index follows its line through inserts and removals, but a model reset would
    // invalidate it. It therefore shows whether "d" really stayed in the model.
    const QPersistentModelIndex d(model.index(3));
    // The spies start after the first fill, so they count only what the later calls to show() do.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);

    // A narrower search removes lines; the ones left keep their place in the model.
    model.show(linesOf({"b", "d"}));
    EXPECT_EQ(keysOf(model), (QStringList{"b", "d"}));
    EXPECT_EQ(d.row(), 1) << "the line stayed, only moved up";
    EXPECT_EQ(inserts.count(), 0);
    // The line "d" was built with place 3 the first time and place 1 now, so a kept line must
    // still take over its new values.
    EXPECT_EQ(model.data(model.index(1), ProjectRowsModel::RowRole), 1) << "its place in the section is updated";

    // Widening it again inserts around the lines that stayed.
    model.show(linesOf({"a", "b", "c", "d", "e"}));
    EXPECT_EQ(keysOf(model), (QStringList{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(d.row(), 3);
    // The lines "a", "c" and "e" come back at three separate spots around "b" and "d", so there is
    // one insert signal for each.
    EXPECT_EQ(inserts.count(), 3);

    // Other orders: the model always equals what was shown.
    for (const QStringList &keys : {QStringList{"e", "a", "c"}, QStringList{"c", "e", "a", "x"}, QStringList{}, QStringList{"z"}}) {
        // The steps build on one another: a reordering with removals, another with the new line
        // "x", then emptying the model and filling it from empty.
        model.show(linesOf(keys));
        EXPECT_EQ(keysOf(model), keys);
        for (int i = 0; i < keys.size(); ++i)
            EXPECT_EQ(model.data(model.index(i), ProjectRowsModel::KeyRole).toString(), keys.at(i));
    }
    // Holds for the whole test, including the step that emptied the model.
    EXPECT_EQ(resets.count(), 0);
}

TEST(ProjectRowsModel, LinesThatReadDifferentlyAreReportedWhereverTheyStand)
{
    ProjectRowsModel model;
    model.show(linesOf({"a", "b", "c"}));
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    // The same lines with new leads: the first two, then the last one alone.
    QList<ProjectRow> lines = linesOf({"a", "b", "c"});
    lines[0].lead = lines[1].lead = lines[2].lead = QStringLiteral("Lead");
    model.show(lines);
    QList<int> changed;
    // One signal may cover a range of rows, so each range is unrolled from its top to its bottom
    // row. The check then holds whether the model reports 0 to 2 at once or in pieces, but a row
    // reported twice would fail it.
    for (const QList<QVariant> &change : changes) {
        for (int row = change.at(0).toModelIndex().row(); row <= change.at(1).toModelIndex().row(); ++row)
            changed << row;
    }
    EXPECT_EQ(changed, (QList<int>{0, 1, 2}));
    changes.clear();
    // Only the last line differs now, so the two unchanged lines before it must not be reported.
    lines[2].lead = QStringLiteral("Another");
    model.show(lines);
    ASSERT_EQ(changes.count(), 1) << "the last line, reported after the loop";
    EXPECT_EQ(changes.first().at(0).toModelIndex().row(), 2);
    EXPECT_EQ(model.data(model.index(2), ProjectRowsModel::LeadRole).toString(), QStringLiteral("Another"));
}

// A loaded state equal to the shown one is not shown again: it differs by any part of a
// project a row shows, and by the types, the recent projects and the error.
TEST(ProjectsLoadedState, DiffersByEachShownPartOfAProject)
{
    model::Project project = projectOf("TRL", "Trelliq", "software");
    project.self = QStringLiteral("https://jira.example.com/rest/api/2/project/10000");
    project.id = QStringLiteral("10000");
    project.avatarUrls = model::AvatarUrls{QStringLiteral("trl.png"), std::nullopt, std::nullopt};
    project.lead.emplace().displayName = QStringLiteral("Alex Rivera");
    // Every part that the table below alters is filled in here, except the error, which starts out
    // absent.
    const ProjectsLoaded shown{{project}, {typeOf("software", true)}, {recentOf("TRL", "Trelliq", "software")}, std::nullopt};
    EXPECT_TRUE(shown == shown);

    // Each entry alters exactly one part, and its label names that part when the comparison misses
    // it.
    const std::pair<const char *, std::function<void(ProjectsLoaded &)>> changes[] = {
        {"self", [](ProjectsLoaded &s) { s.projects[0].self = QStringLiteral("elsewhere"); }},
        {"id", [](ProjectsLoaded &s) { s.projects[0].id = QStringLiteral("10001"); }},
        {"key", [](ProjectsLoaded &s) { s.projects[0].key = QStringLiteral("OPS"); }},
        {"name", [](ProjectsLoaded &s) { s.projects[0].name = QStringLiteral("Operations"); }},
        {"type", [](ProjectsLoaded &s) { s.projects[0].projectTypeKey = QStringLiteral("business"); }},
        {"lead", [](ProjectsLoaded &s) { s.projects[0].lead->displayName = QStringLiteral("Sam Lee"); }},
        {"avatar", [](ProjectsLoaded &s) { s.projects[0].avatarUrls->x48 = QStringLiteral("other.png"); }},
        {"one project more", [](ProjectsLoaded &s) { s.projects << s.projects[0]; }},
        {"type unselected", [](ProjectsLoaded &s) { s.projectTypes[0].isSelected = false; }},
        {"recent", [](ProjectsLoaded &s) { s.recentProjects.clear(); }},
        {"error", [](ProjectsLoaded &s) { s.projectsError = QStringLiteral("down"); }},
    };
    for (const auto &[what, change] : changes) {
        // Starts from a fresh copy each time, so one change can't hide that another goes
        // unnoticed.
        ProjectsLoaded changed = shown;
        change(changed);
        EXPECT_FALSE(changed == shown) << what;
    }
}

} // namespace
