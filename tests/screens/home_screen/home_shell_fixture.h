#pragma once

#include "network/extensions/notifications/notifications_api_calls.h"
#include "platform/local_socket_shared_items.h"

#include "qml/app_flow_test.h"
#include "support/qml_warnings.h"
#include "support/qr_image.h"

#include <QImage>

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

    /// Signs in, opens the scanner from the home sheet's scan row and shows its camera view
    /// a frame of the code; the scanner's controller, which took the code.
    QObject *scanFromTheHomeSheet(const QString &code)
    {
        signIn();
        if (!waitForItem(QStringLiteral("homeBar")))
            return nullptr;
        tap(QStringLiteral("barItem0"));
        if (!waitForItem(QStringLiteral("scanQrRow"))
            || !QMetaObject::invokeMethod(shownItem(QStringLiteral("scanQrRow")), "clicked")
            || !waitForItem(QStringLiteral("qrScannerScreen")))
            return nullptr;
        auto *scanner = shownItem(QStringLiteral("qrScannerScreen"))->findChild<QObject *>(QStringLiteral("qrScannerController"));
        bool taken = false;
        if (!scanner || !QMetaObject::invokeMethod(scanner, "offerFrame", Q_RETURN_ARG(bool, taken),
                                                   Q_ARG(QImage, testing_support::qrImage(code))))
            return nullptr;
        return taken ? scanner : nullptr;
    }

    const QString shareSocket = QStringLiteral("trelliq-share-flow-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
};
