#pragma once

// One app screen offscreen against an in-process fake site (Data Center unless told), signed
// in as its demo user, with a frame recorder: what the screen benchmarks have in common.

#include "app/app_components.h"
#include "app/app_services.h"
#include "app/root_view.h"
#include "core/clock/clock.h"
#include "core/injections/component_scope.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "network/app_service/api_service.h"
#include "theme_manager/theme_manager.h"

#include "bench_loop.h"
#include "support/fake_jira/fake_jira.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace bench {

/// The item of that object name in the tree below `root`, `root` included; none when there is none.
inline QQuickItem *itemNamed(QQuickItem *root, const QString &name)
{
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = itemNamed(child, name))
            return found;
    return nullptr;
}

class ScreenBench
{
public:
    explicit ScreenBench(int issues,
                         fake_jira::FakeJira::Deployment deployment = fake_jira::FakeJira::Deployment::DataCenter,
                         int businessRows = 0)
        : ScreenBench([issues, deployment, businessRows] {
            fake_jira::FakeJira::Options options;
            options.deployment = deployment;
            options.issues = issues;
            options.businessRows = businessRows;
            return options;
        }())
    {
    }

    /// Over a site of these options.
    explicit ScreenBench(const fake_jira::FakeJira::Options &options)
        : site(options)
    {
        AppServices::registerIn(services, app);
        registerAppComponents(*components, services);
        registerScreenControllers(services, *components);
        attachScope(engine, services);
        engine.addImportPath(QStringLiteral("qrc:/"));
        // As the app's window does for its engine: what a view asks for asynchronously (a
        // list's rows beyond its edges, a screen built over frames) is made between frames;
        // without it those parts are made only when they come into sight.
        engine.setIncubationController(window.incubationController());
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [this] {
            if (recording)
                frames.push_back(now());
        });
        clock.start();
    }

    virtual ~ScreenBench()
    {
        screen.reset();
        spinner.reset();
        components.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    /// Starts the site, signs its demo user in and shows the window.
    bool start()
    {
        if (!site.start())
            return false;
        const bool cloud = site.options().deployment == fake_jira::FakeJira::Deployment::Cloud;
        User me;
        me.userId = 1;
        me.baseUrl = site.baseUrl().toString();
        me.username = site.login().username;
        me.isCloud = cloud;
        me.authenticationType = QStringLiteral("Basic");
        me.authentication = QString::fromLatin1(cloud ? site.apiTokenAuthorization() : site.basicAuthorization());
        me.jiraVersion = QStringLiteral("9.4.0");
        app->session.currentUser = me;
        app->session.currentUserId = me.userId;
        app->api().resetSharedClient();
        window.resize(375, 812);
        window.show();
        return spinUntil([&] { return window.isExposed(); }, 10000);
    }

    /// Shows the screen of `url` in place of the one before, filling the window.
    QQuickItem *show(const QUrl &url, const QVariantMap &properties = {})
    {
        screen.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QQmlComponent component(&engine, url);
        // Qt 6.4 crashes creating a component that failed to load.
        if (!component.isReady()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(url.toString()), qPrintable(component.errorString()));
            return nullptr;
        }
        screen.reset(component.createWithInitialProperties(properties));
        auto *item = qobject_cast<QQuickItem *>(screen.get());
        if (!item) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            return nullptr;
        }
        item->setParentItem(window.contentItem());
        item->setSize(window.size());
        return item;
    }

    /// A spinner over the screen, so that frames keep coming while nothing else moves.
    bool turnSpinner()
    {
        QQmlComponent component(&engine);
        component.setData("import QtQuick\n"
                          "Rectangle { width: 24; height: 24; color: 'steelblue'\n"
                          "  NumberAnimation on rotation { from: 0; to: 360; duration: 1000; loops: Animation.Infinite } }",
                          QUrl());
        spinner.reset(component.create());
        auto *item = qobject_cast<QQuickItem *>(spinner.get());
        if (!item)
            return false;
        item->setParentItem(window.contentItem());
        item->setZ(10);
        return true;
    }

    /// The frame intervals (ms) over `ms` of the idle screen.
    std::vector<double> idleIntervals(int ms)
    {
        frames.clear();
        recording = true;
        const QDeadlineTimer until(ms);
        spinUntil([&] { return until.hasExpired(); }, ms + 1000);
        recording = false;
        return intervals(frames);
    }

    /// Lets the screen draw what it holds.
    bool settle()
    {
        bool drawn = false;
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&drawn] { drawn = true; }, Qt::SingleShotConnection);
        window.update();
        return spinUntil([&] { return drawn; }, 10000);
    }

    /// Milliseconds since the bench began.
    double now() const { return double(clock.nsecsElapsed()) / 1e6; }

protected:
    SystemClock systemClock;
    ThemeManager themeManager;
    QTemporaryDir folder;
    GetIt services;
    std::shared_ptr<AppServices> app = std::make_shared<AppServices>(systemClock, themeManager,
                                                                     folder.filePath(QStringLiteral("db.sqlite")));
    std::optional<ComponentScope> components{std::in_place};
    QQmlEngine engine;
    QQuickWindow window;
    fake_jira::FakeJira site;
    std::unique_ptr<QObject> screen;
    std::unique_ptr<QObject> spinner;
    QElapsedTimer clock;
    bool recording = false;
    std::vector<double> frames;
};

/// Settings and files of a run in a folder of its own, offscreen, software-drawn, quiet.
inline void prepareEnvironment(const QTemporaryDir &home)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", home.filePath(QStringLiteral("cache")).toLocal8Bit());
    quietLogs();
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

} // namespace bench
