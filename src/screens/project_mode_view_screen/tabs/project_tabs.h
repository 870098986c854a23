#pragma once

#include "model/boards/board.h"
#include "model/project.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

struct ProjectLoaded;

/// The rules of the project screen's tabs: which tabs a project has on a site,
/// what each one shows and is keyed by, how a loaded state reshapes them and
/// what a tap on the strip does.
namespace project_tabs {

enum class Tab { Board, Backlog, List, Calendar, Reports, Issues, Components, Releases };

/// The navigator names of the tab bodies.
namespace screens {
inline const QString board = QStringLiteral("boardView");
inline const QString backlog = QStringLiteral("backlogView");
inline const QString list = QStringLiteral("cloudIssueList");
inline const QString calendar = QStringLiteral("projectCalendar");
inline const QString reports = QStringLiteral("projectReports");
inline const QString components = QStringLiteral("projectComponents");
inline const QString releases = QStringLiteral("projectReleases");
} // namespace screens

/// What decides the tabs, as the screen holds it after the latest loaded state.
struct Shape
{
    bool cloud = false;
    /// The opening record's type is "service_desk".
    bool serviceDesk = false;
    bool hasBoards = false;
    /// The selected board is a scrum board.
    bool hasBacklog = false;
    /// Cloud site and the loaded project is a software project.
    bool showsReleases = false;
    /// The selected board has an id: the board reports are asked by it.
    bool boardHasId = false;
    bool operator==(const Shape &) const = default;
};

/// What the tab bodies are built from.
struct Content
{
    QList<model::Board> boards;
    /// The loaded project (the opening record when it could not be read).
    model::Project project;
    /// The record the screen was opened with.
    model::Project opening;
    /// The issue list's screen on this window ("issueList" or the two panes).
    QString issueListScreen;
    /// The two panes take an empty title; the phone list runs the header's collapse.
    bool twoPanes = false;
};

/// One tab: its label, the screen of its body with the body's arguments, and
/// the key that decides whether a new shape keeps its body or builds it again.
struct TabDescriptor
{
    Tab tab = Tab::Issues;
    /// A text key and its English fallback; the board tab shows `label` as it stands.
    QString labelKey;
    QString labelFallback;
    QString label;
    /// The board tab of a project with two or more boards: a tap on it again opens the chooser.
    bool arrow = false;
    QString screen;
    QVariantMap arguments;
    QString identity;
    /// The body runs the header's collapse while its list scrolls.
    bool collapsesHeader = false;
    bool operator==(const TabDescriptor &) const = default;
};

/// The selected board, an empty one when none is marked.
model::Board selectedBoard(const QList<model::Board> &boards);
/// The tab count of a shape.
int calculateLength(const Shape &shape);
/// The tabs of a shape, in their order.
QList<Tab> tabOrder(const Shape &shape);
/// The tabs of a shape, in their order.
QList<TabDescriptor> tabsFor(const Shape &shape, const Content &content);
/// The JQL of the project's issues.
QString issuesJql(const QString &projectKey);

/// Where the screen stands: its tab shape and the shown tab.
struct ScreenTabs
{
    Shape shape;
    int currentIndex = 0;
    bool operator==(const ScreenTabs &) const = default;
};

/// The screen after a loaded state: the new shape with the shown tab clamped to
/// it; on a first load of a service-desk project with boards the queues, else
/// the stored tab when the project has boards and the tab is one of them.
ScreenTabs reactTo(const ScreenTabs &before, const ProjectLoaded &state);

/// A tap on the strip.
struct Tap
{
    int currentIndex = 0;
    /// Stored as the project's initial tab.
    int storedTab = 0;
    bool opensChooser = false;
    bool operator==(const Tap &) const = default;
};
/// A second tap on the selected board tab opens the chooser, when it has more than one board.
Tap tap(int before, int tapped, bool loaded, qsizetype boardCount);

/// The board a tap on a chooser row chooses, marked selected; none for the
/// selected one (or a row out of the list): the sheet only closes.
std::optional<model::Board> chooserChoice(const QList<model::Board> &boards, int row);

} // namespace project_tabs
