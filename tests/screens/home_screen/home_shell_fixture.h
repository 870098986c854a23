#pragma once

#include "network/extensions/notifications/notifications_api_calls.h"
#include "platform/local_socket_shared_items.h"

#include "qml/app_flow_test.h"
#include "support/qml_warnings.h"

#include <QUuid>

// A person signs in to the fake Jira through the real screens and lands in
// the home shell, whose bell carries the servlet's count.
class HomeShellFlowTest : public testing_support::WithoutQmlWarnings<AppFlowTest>
{
protected:
    // The add-on's servlet path of the main brand.
    void prepare() override
    {
        ConfigModel brand = *scope->app->session.brandConfig;
        brand.addonServletPath = QStringLiteral("/plugins/servlet/trelliq/");
        scope->services.unregister<NotificationsApiCalls>();
        scope->services.registerSingleton<NotificationsApiCalls>(std::make_shared<NotificationsApiCalls>(
            scope->app->api(), scope->app->preferences(), [this] { return scope->app->session.currentUser; }, brand,
            NotificationsApiCalls::Device{}));
        // Files handed over by a second start of the app.
        scope->services.registerSingleton<SharedItems>(std::make_shared<LocalSocketSharedItems>(shareSocket, QStringList{}));
    }

    const QString shareSocket = QStringLiteral("trelliq-share-flow-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
};
