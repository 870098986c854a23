/*
 * Gives QML the running brand's name, read from the session, with an empty string while no brand
 * is loaded.
 */
#include "app/brand.h"

#include "app/app_session.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"

#include <QQmlEngine>

Brand::Brand(const AppSession &session, QObject *parent)
    : QObject(parent)
    , m_session(session)
{
}

Brand *Brand::create(QQmlEngine *engine, QJSEngine *)
{
    Brand *brand = scopeOf(engine).get<Brand>().get();
    // The service scope owns this object; without the call the engine would claim the singleton
    // and delete it as well.
    QQmlEngine::setObjectOwnership(brand, QQmlEngine::CppOwnership);
    return brand;
}

QString Brand::appName() const
{
    return m_session.brandConfig ? m_session.brandConfig->appName : QString();
}
