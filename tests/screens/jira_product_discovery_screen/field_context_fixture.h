/*
 * Loads the discovery screen's adapter on the fake site and lays a field context for a 400 by 800
 * screen over it, ready for field view tests. Tests act through the context and read back the
 * component or the PUT bodies the fake recorded.
 */
#pragma once

#include "discovery_site.h"

#include "screens/jira_product_discovery_screen/bloc/jira_product_discovery_bloc.h"
#include "screens/jira_product_discovery_screen/field_widget/types/jpd_field_context.h"
#include "screens/jira_product_discovery_screen/jpd_services.h"
#include "screens/jira_product_discovery_screen/view/jira_product_discovery_adapter.h"

#include "support/await.h"

#include <boost/json.hpp>

#include <QCoreApplication>
#include <QDateTime>
#include <QPointer>

#include <optional>

/// The discovery screen's adapter loaded on the fake Cloud site, on 10 March 2024 at noon, and
/// the field views' context over it on a phone.
class FieldContextTest : public DiscoverySite
{
protected:
    void SetUp() override
    {
        DiscoverySite::SetUp();
        // Has to follow the base SetUp, which sets the clock to the fake's own time. Noon is in
        // the machine's local time zone.
        clock.setNowMs(QDateTime(QDate(2024, 3, 10), QTime(12, 0)).toMSecsSinceEpoch());
        services.emplace(JpdServices{*api, preferences, toasts, clock, nullptr});
        adapter.emplace(*services);
        adapter->setProperty("projectId", double(projectId));
        adapter->setProperty("title", QStringLiteral("Product Ideas"));
        adapter->start();
        ASSERT_TRUE(idle());
        context.setAdapter(&*adapter);
        context.setScreenWidth(400);
        context.setScreenHeight(800);
    }

    // Takes things down from the outside in: the context lets go of the adapter, the adapter is
    // destroyed, and then the component is waited for.
    void TearDown() override
    {
        context.setAdapter(nullptr);
        // The component may outlive the adapter for a while. The guarded pointer turns null when
        // it is deleted, which must happen before the base fixture's HTTP service goes.
        QPointer<QObject> component(adapter ? adapter->bloc() : nullptr);
        adapter.reset();
        EXPECT_TRUE(testing_support::waitUntil([&] { return component.isNull(); }));
    }

    // Queued events run first, so that work just asked for has started before the running count is
    // tested for zero.
    bool idle()
    {
        QCoreApplication::processEvents();
        return testing_support::waitUntil([&] { return adapter->bloc()->runningCount() == 0; });
    }

    JiraProductDiscoveryBloc &bloc() { return *adapter->bloc(); }

    // Gives an empty reference when no loaded field has the key.
    JpdFieldRef field(const QString &key)
    {
        for (const auto &shown : bloc().projectFields)
            if (shown->key == key)
                return JpdFieldRef{shown};
        return {};
    }

    /// The PUT bodies the site received for the idea.
    QList<boost::json::value> edits(const QString &ideaKey) const
    {
        QList<boost::json::value> bodies;
        for (const fake_jira::RecordedRequest &request : jira->requestsTo(QStringLiteral("/rest/api/2/issue/") + ideaKey))
            if (request.method == "PUT")
                bodies << boost::json::parse(request.body.toStdString());
        return bodies;
    }

    // Declared before the adapter built from it, so it is destroyed after it.
    std::optional<JpdServices> services;
    std::optional<JiraProductDiscoveryAdapter> adapter;
    JpdFieldContext context;
};
