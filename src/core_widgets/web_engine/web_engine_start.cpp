#include "core_widgets/web_engine/web_engine_start.h"

#include <QList>
#include <QLoggingCategory>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <unistd.h>

Q_LOGGING_CATEGORY(lcWebEngineStart, "trelliq.web.start")

namespace WebEngineStart {

namespace {
const QByteArray kNoSandbox = QByteArrayLiteral("--no-sandbox");
const char *const kFlagsVariable = "QTWEBENGINE_CHROMIUM_FLAGS";
} // namespace

QByteArray chromiumFlags(const QByteArray &existing, bool runsAsRoot)
{
    const QByteArray given = existing.trimmed();
    if (!runsAsRoot || given.split(' ').contains(kNoSandbox))
        return given;
    return given.isEmpty() ? kNoSandbox : given + ' ' + kNoSandbox;
}

void initialize()
{
    const bool runsAsRoot = geteuid() == 0;
    const QByteArray given = qgetenv(kFlagsVariable);
    const QByteArray flags = chromiumFlags(given, runsAsRoot);
    if (flags != given.trimmed()) {
        qCWarning(lcWebEngineStart) << "running as root: the web pages are shown without Chromium's sandbox";
        qputenv(kFlagsVariable, flags);
    }
    QtWebEngineQuick::initialize();
}

} // namespace WebEngineStart
