/*
 * Connects the project screen's QML to its bloc and to the rules in project_tabs. start reads the
 * site and the inputs, makes the bloc and sends LoadProject; a state change then runs react, which
 * updates m_screen and calls showTabs to hand the tabs to m_bodies and emit tabsChanged. The
 * property getters read m_screen, m_bodies and the bloc's state, so these must be up to date
 * before the signal goes out. A tab tap changes m_screen directly, while a board choice goes
 * through the bloc.
 */
#include "screens/project_mode_view_screen/view/project_screen_adapter.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "network/app_service/api_service.h"
#include "network/extensions/environment_type.h"
#include "screens/issues_list_screen/issue_list_screens.h"
#include "screens/project_mode_view_screen/bloc/project_bloc.h"
#include "screens/project_mode_view_screen/project_screen_services.h"
#include "screens/project_mode_view_screen/project_screens.h"
#include "screens/project_mode_view_screen/view/project_tab_bodies.h"

#include <QQmlEngine>

namespace {

const QString serviceDesk = QStringLiteral("service_desk");

} // namespace

ProjectScreenAdapter::ProjectScreenAdapter(QObject *parent)
    : BlocAdapter(parent)
    , m_bodies(new ProjectTabBodies(
          [this](const QString &screen, const QVariantMap &arguments) {
              // m_services is read when a body is asked for, not when the lambda is made: it is
              // still null while this constructor runs.
              return std::pair(m_services->navigator.screenSource(screen),
                               m_services->navigator.screenProperties(screen, arguments));
          },
          this))
{
}

ProjectScreenAdapter::ProjectScreenAdapter(ProjectScreenServices &services, QObject *parent)
    : ProjectScreenAdapter(parent)
{
    m_services = &services;
}

ProjectScreenAdapter::~ProjectScreenAdapter() = default;

void ProjectScreenAdapter::componentComplete()
{
    // QML calls this after the declared properties are set, so start finds the opening record in
    // the inputs.
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<ProjectScreenServices>().get();
    start();
}

void ProjectScreenAdapter::start()
{
    // Both flags must be set before the first load, because reactTo only carries them over.
    m_screen.shape.cloud = m_services->api.currentEnvironment() == EnvironmentType::cloud;
    m_screen.shape.serviceDesk = m_projectTypeKey == serviceDesk;
    m_bloc = makeBloc<ProjectBloc>(ProjectBloc::Services{m_services->api, m_services->preferences});
    follow(*m_bloc, [](const ProjectState &state) {
        return StateView{std::holds_alternative<ProjectLoaded>(state) ? QStringLiteral("ProjectLoaded")
                                                                      : QStringLiteral("ProjectInitial"),
                         {}};
    });
    connect(m_bloc.get(), &BlocBase::stateChanged, this, &ProjectScreenAdapter::react);
    // A new window size can change the issue list's screen, so the tabs are built again. This
    // skips react, which would apply the state's stored tab once more and undo later taps.
    connect(&m_services->navigator, &Navigator::windowSizeChanged, this, &ProjectScreenAdapter::showTabs);
    // Sent last, so that the connections are in place before the load changes the state.
    m_bloc->add(LoadProject{opening()});
}

const ProjectLoaded *ProjectScreenAdapter::loaded() const
{
    // The result points into the bloc's state, so use it at once and don't keep it across a state
    // change. It is null before start and while the state is ProjectInitial.
    return m_bloc ? std::get_if<ProjectLoaded>(&m_bloc->state()) : nullptr;
}

model::Project ProjectScreenAdapter::opening() const
{
    model::Project project;
    const auto given = [](const QString &text) { return text.isEmpty() ? std::nullopt : std::optional<QString>(text); };
    project.id = given(m_projectId);
    project.key = given(m_projectKey);
    project.name = given(m_name);
    project.projectTypeKey = given(m_projectTypeKey);
    return project;
}

project_tabs::Content ProjectScreenAdapter::content() const
{
    project_tabs::Content content;
    const ProjectLoaded *state = loaded();
    if (state) {
        content.boards = state->boards;
        content.project = state->project;
    }
    content.opening = opening();
    content.issueListScreen = issue_list_screens::listScreenFor(m_services->navigator);
    content.twoPanes = content.issueListScreen == issue_list_screens::listAndDetailsScreenName;
    return content;
}

void ProjectScreenAdapter::react()
{
    if (const ProjectLoaded *state = loaded())
        m_screen = project_tabs::reactTo(m_screen, *state);
    showTabs();
}

void ProjectScreenAdapter::showTabs()
{
    // The bodies are updated before the signal, because tabTitles, showsStrip and headerHeight
    // read m_bodies->tabs() when QML asks again.
    m_bodies->show(loaded() ? project_tabs::tabsFor(m_screen.shape, content()) : QList<project_tabs::TabDescriptor>{});
    Q_EMIT tabsChanged();
}

QVariantList ProjectScreenAdapter::tabTitles() const
{
    QVariantList titles;
    for (const project_tabs::TabDescriptor &tab : m_bodies->tabs()) {
        // An empty key means the board tab, whose name is shown as it stands: "Alpha" among
        // several boards becomes "Alpha ▾".
        const QString title = tab.labelKey.isEmpty() ? tab.label : m_services->translate(tab.labelKey, tab.labelFallback);
        // The board tab of several boards shows a down arrow after its name.
        titles << QVariantMap{{QStringLiteral("title"), tab.arrow ? title + QStringLiteral(" \u25BE") : title},
                              {QStringLiteral("arrow"), tab.arrow}};
    }
    return titles;
}

bool ProjectScreenAdapter::showsStrip() const
{
    return loaded() && m_bodies->tabs().size() > 1;
}

int ProjectScreenAdapter::headerHeight() const
{
    // Before the project is loaded this gives 100, even though showsStrip is false then.
    return loaded() && m_bodies->tabs().size() == 1 ? 50 : 100;
}

QVariantList ProjectScreenAdapter::boardRows() const
{
    QVariantList rows;
    if (const ProjectLoaded *state = loaded()) {
        // The rows keep the order of state->boards, since chooseBoard uses the row as an index
        // into that list.
        for (const model::Board &board : state->boards)
            rows << QVariantMap{{QStringLiteral("name"), board.name.value_or(QString())},
                                {QStringLiteral("selected"), board.isSelected}};
    }
    return rows;
}

bool ProjectScreenAdapter::tapTab(int index)
{
    const ProjectLoaded *state = loaded();
    const project_tabs::Tap tap =
        project_tabs::tap(m_screen.currentIndex, index, state != nullptr, state ? state->boards.size() : 0);
    m_screen.currentIndex = tap.currentIndex;
    // The tab is stored under the opening record, the same one LoadProject gave the bloc, not
    // under the loaded project.
    const model::Project project = opening();
    // Nothing waits for the tab to be written.
    run(m_services->preferences.setProjectViewModeInitialTab({project.id.value_or(QString()), project.key.value_or(QString())},
                                                             tap.storedTab),
        [] {});
    Q_EMIT tabsChanged();
    return tap.opensChooser;
}

void ProjectScreenAdapter::chooseBoard(int row)
{
    const ProjectLoaded *state = loaded();
    if (!state)
        return;
    // A tap on the row already selected gives no board, so no event reaches the bloc.
    if (const auto chosen = project_tabs::chooserChoice(state->boards, row))
        m_bloc->add(SelectBoard{*chosen});
}

void ProjectScreenAdapter::back()
{
    if (m_services->navigator.isShown(project_screens::screenName))
        m_services->navigator.pop();
    else
        m_services->showProjects();
}

void ProjectScreenAdapter::openHomeSheet()
{
    m_services->showHomeSheet();
}
