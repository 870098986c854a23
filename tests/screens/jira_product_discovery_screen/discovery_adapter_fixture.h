/*
 * Builds a discovery adapter on the fake site, waits for its load to finish, and tears it down
 * only after its component is really gone. Tests act on the adapter, call idle() to let the work
 * settle, then read what the site received through updatesSent(). Services are built from the base
 * fixture's objects and the adapter from the services, so the base set-up must come first.
 */
#pragma once

#include "discovery_site.h"

#include "screens/jira_product_discovery_screen/bloc/jira_product_discovery_bloc.h"
#include "screens/jira_product_discovery_screen/jpd_services.h"
#include "screens/jira_product_discovery_screen/view/jira_product_discovery_adapter.h"

#include "app/analytics/analytics_manager.h"
#include "support/await.h"
#include "support/recording_analytics.h"

#include <boost/json.hpp>

#include <QCoreApplication>
#include <QPointer>

#include <functional>

/// A discovery page's adapter over project PD on the fake Cloud site, loaded; its first view
/// saves itself, so every change of the view reaches the site.
class DiscoveryAdapterTest : public DiscoverySite
{
protected:
    using Translate = std::function<QString(const QString &, const QString &)>;

    void SetUp() override { setUpWith([](const QString &, const QString &fallback) { return fallback; }); }

    // Tests needing other texts pass their own translate function; the default one returns the
    // fallback. The project id must be set before start(). A load that does not settle is a fatal
    // failure, which in SetUp keeps the test body from running.
    void setUpWith(Translate translate)
    {
        DiscoverySite::SetUp();
        analytics.configure({&recorded});
        services.emplace(JpdServices{*api, preferences, toasts, clock, std::move(translate), &dialogs, nullptr, nullptr, &analytics});
        adapter.emplace(*services);
        adapter->setProperty("projectId", double(projectId));
        adapter->start();
        ASSERT_TRUE(idle());
    }

    void TearDown() override
    {
        closeSheets();
        // The pointer is taken while the adapter can still be asked for its component, and is null
        // if set-up stopped before making one. It clears itself when the component is destroyed,
        // which may come later than the adapter's reset.
        QPointer<QObject> component(adapter ? adapter->bloc() : nullptr);
        adapter.reset();
        EXPECT_TRUE(testing_support::waitUntil([&] { return component.isNull(); }));
    }

    /// Sheets made by the test go before the adapter.
    virtual void closeSheets() {}

    bool idle()
    {
        // Events are processed first so that queued work can start; otherwise a count of zero
        // might only mean that nothing has begun.
        QCoreApplication::processEvents();
        return testing_support::waitUntil([&] { return adapter->bloc()->runningCount() == 0; });
    }

    JiraProductDiscoveryBloc &component() const { return *adapter->bloc(); }

    /// The view updates the site received, as their "update" inputs.
    QList<boost::json::object> updatesSent() const
    {
        QList<boost::json::object> updates;
        for (const auto &request : jira->requestsTo(QStringLiteral("/gateway/api/graphql"))) {
            const boost::json::value body = boost::json::parse(request.body.toStdString());
            // GraphQL operations share one path, so the operation name picks out the view updates.
            if (body.at("operationName") == boost::json::value("jira_polaris_UpdateView"))
                updates.append(body.at("variables").at("update").as_object());
        }
        return updates;
    }

    static QStringList names(const QVariantList &rows, const char *member = "name")
    {
        QStringList values;
        for (const QVariant &row : rows)
            values << row.toMap().value(QString::fromLatin1(member)).toString();
        return values;
    }

    RecordingAnalytics recorded;
    AnalyticsManager analytics;
    // Declared before the adapter, so it is destroyed after it.
    std::optional<JpdServices> services;
    std::optional<JiraProductDiscoveryAdapter> adapter;
};
