#pragma once

#include "core/bloc_adapter/bloc_adapter.h"
#include "screens/home_screen/home_pages.h"
#include "screens/home_screen/home_screen_state.h"

#include <QQmlParserStatus>

struct HomeShellServices;

/// One home shell view over the app-wide HomeScreenBloc: the page shown,
/// the bar's and the rail's indices, the badge, the stopwatch strip and the
/// back action. Made with the view and gone with it; the component stays.
class HomeScreenAdapter : public BlocAdapter, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    /// The page the shell opens on ("Settings", ...); read when it is built.
    Q_PROPERTY(QString initialPage READ initialPage WRITE setInitialPage NOTIFY currentPageChanged)
    /// The window's shortest side exceeds 600: rail instead of bar, no Create page.
    Q_PROPERTY(bool largeLayout READ largeLayout WRITE setLargeLayout NOTIFY currentPageChanged)
    Q_PROPERTY(QString currentPage READ currentPageName NOTIFY currentPageChanged)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentPageChanged)
    /// The current page's place in the page order (Home 0 ... Settings 4).
    Q_PROPERTY(int pageOrder READ pageOrder NOTIFY currentPageChanged)
    /// The Search and Create pages are made the first time they are shown: their forms read
    /// the site's reference lists and create metadata, which a person who never searches or
    /// creates need not wait for.
    Q_PROPERTY(bool searchOpened READ searchOpened NOTIFY currentPageChanged)
    Q_PROPERTY(bool createOpened READ createOpened NOTIFY currentPageChanged)
    /// What the Home page shows: "screen", "identity", "source" and
    /// "properties"; empty while loading.
    Q_PROPERTY(QVariantMap homeView READ homeView NOTIFY homeViewChanged)
public:
    explicit HomeScreenAdapter(QObject *parent = nullptr);
    HomeScreenAdapter(HomeShellServices &services, QString initialPage, QObject *parent = nullptr);
    ~HomeScreenAdapter() override;

    void classBegin() override {}
    void componentComplete() override;

    QString initialPage() const { return m_initialPage; }
    void setInitialPage(const QString &page);
    bool largeLayout() const { return m_largeLayout; }
    void setLargeLayout(bool large);
    Pages page() const { return m_page; }
    QString currentPageName() const;
    int currentIndex() const;
    int pageOrder() const { return int(m_page); }
    bool searchOpened() const { return opened(Pages::AdvancedSearch); }
    bool createOpened() const { return opened(Pages::Create); }
    QVariantMap homeView() const;

    /// A tap on the bar's or the rail's item at `index` (in the current
    /// layout's order); Notifications also clears the badge, Home on the
    /// Home page opens the home sheet.
    Q_INVOKABLE void tapItem(int index);
    /// The system back: Home leaves the app, any other page goes to Home.
    Q_INVOKABLE void back();
    /// The strip's play or pause icon.
    Q_INVOKABLE void pauseTracking();
    /// The strip elsewhere: the Tempo trackers list.
    Q_INVOKABLE void openTrackers();
    /// The create button of the large layout.
    Q_INVOKABLE void openCreate();
    /// The elapsed time of the strip's stopwatch as the strip shows it; read
    /// once a frame while it runs.
    Q_INVOKABLE QString elapsedText() const;
    /// The view of another feature's screen shown as one of the shell's
    /// pages: "identity", "source" and "properties".
    Q_INVOKABLE QVariantMap pageView(const QString &screen, const QVariantMap &arguments = {}) const;

    static QString screenOfPage(Pages page);

Q_SIGNALS:
    void currentPageChanged();
    void homeViewChanged();

private:
    void start(HomeShellServices &services);
    StateView viewOf(const HomeScreenBlocState &state) const;
    void showPage(Pages page);

    HomeShellServices *m_services = nullptr;
    QString m_initialPage;
    bool m_largeLayout = false;
    Pages m_page = Pages::Home;
    bool opened(Pages page) const { return (m_opened & (1u << unsigned(page))) || m_page == page; }
    // The pages shown at least once, one bit each.
    unsigned m_opened = 0;
    /// Whether the window is wide enough for the Issues page in two panes.
    bool m_wideList = false;
};
