#include "platform/crash_reporter.h"

#include <QDebug>

void LoggingCrashReporter::recordError(const QString &reason)
{
    qWarning().noquote() << "caught error:" << reason;
}
