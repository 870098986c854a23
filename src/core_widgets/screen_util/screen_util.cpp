/*
 * Keeps the measures of the app's space: init() stores them and signals the change, and create()
 * gives QML the instance held by the engine's service scope.
 */
#include "core_widgets/screen_util/screen_util.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core_widgets/core_widget_services.h"

#include <QLoggingCategory>
#include <QQmlEngine>

Q_LOGGING_CATEGORY(lcScreenUtil, "trelliq.screen_util")

ScreenUtil::ScreenUtil(QObject *parent) : QObject(parent) {}

ScreenUtil *ScreenUtil::create(QQmlEngine *engine, QJSEngine *)
{
    ScreenUtil *util = &scopeOf(engine).get<CoreWidgetServices>()->screenUtil();
    // Otherwise the QML engine would own the object and delete it, though the services hold it.
    QQmlEngine::setObjectOwnership(util, QQmlEngine::CppOwnership);
    return util;
}

bool ScreenUtil::init(double maxWidth, double maxHeight, double pixelRatio, double statusBarDevicePixels,
                      double designWidth, double designHeight)
{
    qCDebug(lcScreenUtil) << "orientation" << (maxWidth > maxHeight ? "landscape" : "portrait");
    // Returns before any member is written, so no signal is sent either.
    if (maxWidth <= 0)
        return false;
    m_designWidth = designWidth;
    m_designHeight = designHeight;
    m_screenWidth = maxWidth;
    m_screenHeight = maxHeight;
    // Kept above zero because statusBarHeight() divides by it.
    m_pixelRatio = pixelRatio > 0 ? pixelRatio : 1;
    m_statusBarHeight = statusBarDevicePixels;
    // Sent after all members are set, so bindings never read a mix of old and new.
    Q_EMIT changed();
    return true;
}
