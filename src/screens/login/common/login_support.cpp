#include "screens/login/common/login_support.h"

#include "app/analytics/analytics_manager.h"
#include "app_util/support_mail.h"
#include "core/injections/scoped_singleton.h"

LoginSupport::LoginSupport(SupportMail &mail, AnalyticsManager &analytics, QObject *parent)
    : QObject(parent)
    , m_mail(mail)
    , m_analytics(analytics)
{
}

LoginSupport *LoginSupport::create(QQmlEngine *, QJSEngine *engine)
{
    return scopedSingleton<LoginSupport>(engine);
}

void LoginSupport::notAbleToLogin()
{
    m_analytics.logEvent(AnalyticsEventKey::notAbleToLogin);
    m_tasks.run(m_mail.contactSupportFunctionality(true), [] {});
}
