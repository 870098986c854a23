#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace testing_support {

/// The warnings Qt logged since collectWarnings(); each is also passed on to
/// the handler that was there before.
inline QStringList &warnings()
{
    static QStringList list;
    return list;
}

namespace detail {
inline QtMessageHandler &previousMessageHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

inline void collectWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type >= QtWarningMsg)
        warnings() << message;
    detail::previousMessageHandler()(type, context, message);
}
} // namespace detail

/// Starts a fresh list of warnings; pair with stopCollectingWarnings().
inline void collectWarnings()
{
    warnings().clear();
    detail::previousMessageHandler() = qInstallMessageHandler(&detail::collectWarning);
}

inline void stopCollectingWarnings()
{
    qInstallMessageHandler(detail::previousMessageHandler());
}

} // namespace testing_support
