#pragma once

#include "core/bloc_adapter/bloc_adapter.h"
#include "screens/projects_list_screen/bloc/projects_state.h"
#include "screens/projects_list_screen/view/project_rows_model.h"

#include <QHash>
#include <QQmlParserStatus>

struct ProjectsScreenServices;

/// The projects page over the app-wide ProjectsBloc: the recent and the other
/// projects as one list of lines, the search, the type filter sheet and the
/// taps that open a project as the Home page.
///
/// Kinds: "ProjectsLoading"; "ProjectsLoaded" (data: "projectsError", the
/// message of a failed projects request shown under the recent ones, else
/// empty); "ProjectsEmpty" (nothing to show); "ProjectsFailed" (the projects
/// request failed and there are no recent ones: data "message").
/// Every kind but loading carries "types": per type "name" and "selected".
class ProjectsScreenAdapter : public BlocAdapter, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(ProjectRowsModel *rows READ rows CONSTANT)
public:
    static inline const QString filterSheetName = QStringLiteral("filterProjectsBottomSheet");
    /// How far past its top the list is pulled before it loads again.
    static constexpr qreal kPullDistance = 60;

    explicit ProjectsScreenAdapter(QObject *parent = nullptr);
    /// For tests: the services given, `start` called by the test.
    ProjectsScreenAdapter(ProjectsScreenServices &services, QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;
    /// A new page: an empty search and a fresh load.
    void start();

    ProjectRowsModel *rows() { return &m_rows; }

    /// Every change of the search field's text.
    Q_INVOKABLE void search(const QString &text);
    /// Pull to refresh and Retry.
    Q_INVOKABLE void reload();
    /// A drag of the list or the empty view ended `overshoot` past its top (negative): further
    /// than kPullDistance, the projects load again.
    Q_INVOKABLE void pulled(qreal overshoot);
    Q_INVOKABLE void openFilterSheet();
    /// A check box of the filter sheet, by the type's place in "types".
    Q_INVOKABLE void setTypeSelected(int type, bool selected);
    /// A tap on a project line, by its section and its place there.
    Q_INVOKABLE void open(const QString &section, int row);
    Q_INVOKABLE void openHomeSheet();

Q_SIGNALS:
    /// The search field is to be emptied without searching again.
    void searchCleared();

private:
    StateView viewOf(const ProjectsState &state);
    QList<ProjectRow> linesOf(const ProjectsLoaded &loaded) const;

    ProjectsScreenServices *m_services = nullptr;
    ProjectRowsModel m_rows;
    /// The lists last shown, which the taps and the sheet refer to.
    ProjectsLoaded m_shown;
    bool m_clearingField = false;
    /// Searches and type choices sent and not yet answered: the lines stay shown through
    /// their loading state, so that a keystroke does not flash the placeholders.
    int m_filtersPending = 0;
    /// Titles and picture addresses of the lines made before, by what they are made of: a
    /// keystroke over thousands of projects makes none of them again.
    mutable QHash<QString, QString> m_titles;
    mutable QHash<QString, QString> m_avatars;
};
