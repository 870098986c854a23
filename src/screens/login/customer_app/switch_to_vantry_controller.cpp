#include "screens/login/customer_app/switch_to_vantry_controller.h"

#include "core/injections/scoped_singleton.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "platform/url_opener.h"

#include <algorithm>

SwitchToVantryController::SwitchToVantryController(Navigator &navigator, Toasts &toasts, UrlOpener &opener,
                                                   QUrl storePage, Translate translate, QObject *parent)
    : QObject(parent)
    , m_navigator(navigator)
    , m_toasts(toasts)
    , m_opener(opener)
    , m_storePage(std::move(storePage))
    , m_translate(std::move(translate))
{
}

SwitchToVantryController *SwitchToVantryController::create(QQmlEngine *, QJSEngine *engine)
{
    return scopedSingleton<SwitchToVantryController>(engine);
}

QVariantMap SwitchToVantryController::layoutFor(double width, double height)
{
    const bool tablet = std::min(width, height) > 600;
    const bool landscape = width > height;
    const QString variant = !tablet ? QStringLiteral("phone")
        : landscape                 ? QStringLiteral("tabletLandscape")
                                    : QStringLiteral("tabletPortrait");
    const auto picture = [](const char *file) {
        return QUrl(QStringLiteral("qrc:/Trelliq/Login/assets/trelliq_vantry/") + QLatin1String(file));
    };
    const QUrl background = !tablet ? picture("bg.svg") : landscape ? picture("bgTabletL.svg") : picture("bgTabletP.svg");
    const QUrl handOver = !tablet  ? picture("trelliqToVantry1.svg")
        : landscape                ? picture("trelliqToVantry3.svg")
                                   : picture("trelliqToVantry2.svg");
    return {{QStringLiteral("tablet"), tablet},         {QStringLiteral("landscape"), landscape},
            {QStringLiteral("variant"), variant},       {QStringLiteral("background"), background},
            {QStringLiteral("picture"), handOver}};
}

QVariantMap SwitchToVantryController::texts() const
{
    return {
        {QStringLiteral("headline"),
         m_translate(QStringLiteral("loggedInAsCustomer"), QStringLiteral("You’re logged in as a customer!"))},
        {QStringLiteral("message"),
         m_translate(QStringLiteral("switchToVantry"),
                     QStringLiteral("Switch to Vantry for seamless request creation, efficient collaboration with "
                                    "agents, and instant push notifications."))},
        {QStringLiteral("install"), m_translate(QStringLiteral("installNow"), QStringLiteral("Install Now"))},
        {QStringLiteral("skip"), m_translate(QStringLiteral("skip"), QStringLiteral("Skip").toUpper())},
    };
}

void SwitchToVantryController::install()
{
    if (m_storePage.isValid() && m_opener.open(m_storePage))
        return;
    m_toasts.show(m_translate(QStringLiteral("accessingTheStoresIssue"),
                              QStringLiteral("Oops! We're Having Trouble Accessing the Store")));
}

void SwitchToVantryController::skip()
{
    m_navigator.pop();
    m_navigator.pop();
}
