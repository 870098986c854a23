#include "core_widgets/web_engine/web_engine_start.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QList>
#include <QLoggingCategory>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <unistd.h>

Q_LOGGING_CATEGORY(lcWebEngineStart, "trelliq.web.start")

namespace WebEngineStart {

namespace {
const QByteArray kNoSandbox = QByteArrayLiteral("--no-sandbox");
const char *const kFlagsVariable = "QTWEBENGINE_CHROMIUM_FLAGS";
const char *const kHelperPathVariable = "QTWEBENGINEPROCESS_PATH";
const QString kHelperName = QStringLiteral("QtWebEngineProcess");
} // namespace

QStringList helperProgramCandidates(const QString &givenPath, const QString &qtHelpers, const QString &appFolder)
{
    if (!givenPath.isEmpty())
        return {givenPath};
    return {qtHelpers + u'/' + kHelperName, appFolder + u'/' + kHelperName};
}

QString helperProgram(const QStringList &candidates)
{
    for (const QString &candidate : candidates) {
        const QFileInfo file(candidate);
        if (file.isFile() && file.isExecutable())
            return candidate;
    }
    return {};
}

bool pagesCanBeShown()
{
    const QStringList candidates = helperProgramCandidates(qEnvironmentVariable(kHelperPathVariable),
                                                           QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath),
                                                           QCoreApplication::applicationDirPath());
    if (!helperProgram(candidates).isEmpty())
        return true;
    qCCritical(lcWebEngineStart) << "web pages cannot be shown: the web engine's helper program is in none of"
                                 << candidates;
    return false;
}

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
