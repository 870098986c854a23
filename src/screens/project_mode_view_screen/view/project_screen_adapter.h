#pragma once

#include "core/bloc/bloc_base.h"
#include "core/bloc_adapter/bloc_adapter.h"
#include "screens/project_mode_view_screen/tabs/project_tabs.h"
#include "screens/project_mode_view_screen/view/project_tab_bodies.h"

#include <QQmlParserStatus>
#include <QVariantList>

class ProjectBloc;
struct ProjectScreenServices;
struct ProjectLoaded;

/// The project screen over a ProjectBloc of its own, made with the screen and
/// closed with it: the tabs with their labels and bodies, the shown tab, the
/// board chooser's rows, the way back and the home sheet.
class ProjectScreenAdapter : public BlocAdapter, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    /// The opening record, read when the screen is built.
    Q_PROPERTY(QString projectId MEMBER m_projectId NOTIFY inputsChanged)
    Q_PROPERTY(QString projectKey MEMBER m_projectKey NOTIFY inputsChanged)
    Q_PROPERTY(QString name MEMBER m_name NOTIFY inputsChanged)
    Q_PROPERTY(QString projectTypeKey MEMBER m_projectTypeKey NOTIFY inputsChanged)
    /// The strip's tabs, each { title, arrow }: the board tab of several boards has the arrow,
    /// shown at the end of its title.
    Q_PROPERTY(QVariantList tabs READ tabTitles NOTIFY tabsChanged)
    Q_PROPERTY(ProjectTabBodies *bodies READ bodies CONSTANT)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY tabsChanged)
    /// Loaded with more than one tab.
    Q_PROPERTY(bool showsStrip READ showsStrip NOTIFY tabsChanged)
    /// The header's height while it is fully shown: 50 with one tab, else 100.
    Q_PROPERTY(int headerHeight READ headerHeight NOTIFY tabsChanged)
    /// The chooser's rows, each { name, selected }; none before the boards are loaded.
    Q_PROPERTY(QVariantList boardRows READ boardRows NOTIFY changed)
public:
    explicit ProjectScreenAdapter(QObject *parent = nullptr);
    /// For tests: the services given, the inputs set before `start`.
    explicit ProjectScreenAdapter(ProjectScreenServices &services, QObject *parent = nullptr);
    ~ProjectScreenAdapter() override;

    void classBegin() override {}
    void componentComplete() override;
    /// Makes the component and sends the first load.
    void start();

    ProjectBloc *bloc() const { return m_bloc.get(); }
    ProjectTabBodies *bodies() const { return m_bodies; }
    const project_tabs::ScreenTabs &screenTabs() const { return m_screen; }
    QVariantList tabTitles() const;
    int currentIndex() const { return m_screen.currentIndex; }
    bool showsStrip() const;
    int headerHeight() const;
    QVariantList boardRows() const;

    /// A tap on a tab of the strip; true when it opens the board chooser.
    Q_INVOKABLE bool tapTab(int index);
    /// A tap on a row of the chooser, which closes it.
    Q_INVOKABLE void chooseBoard(int row);
    /// A pushed screen goes back to the one below it; the Home page's project
    /// goes back to the projects page.
    Q_INVOKABLE void back();
    /// A tap on the title: the home sheet opens.
    Q_INVOKABLE void openHomeSheet();

Q_SIGNALS:
    void inputsChanged();
    void tabsChanged();

private:
    void react();
    void showTabs();
    model::Project opening() const;
    project_tabs::Content content() const;
    const ProjectLoaded *loaded() const;

    ProjectScreenServices *m_services = nullptr;
    BlocPtr<ProjectBloc> m_bloc;
    ProjectTabBodies *m_bodies = nullptr;
    project_tabs::ScreenTabs m_screen;
    QString m_projectId;
    QString m_projectKey;
    QString m_name;
    QString m_projectTypeKey;
};
