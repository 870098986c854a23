#include "network/app_service/logger/console_redaction.h"

#include "network/app_service/logger/log_redaction.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>

namespace {

// Qt's message handler is one plain function for the whole process, called
// from any thread: it finds the live instances' secrets here.
struct ConsoleRedactions
{
    QMutex mutex;
    QHash<const ConsoleRedaction *, QStringList> live;
    QtMessageHandler previous = nullptr;
    bool installed = false;
};

// Never freed: a handler left in the chain may still print during the exit.
ConsoleRedactions &consoleRedactions()
{
    static ConsoleRedactions *redactions = new ConsoleRedactions;
    return *redactions;
}

void printRedacted(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    ConsoleRedactions &redactions = consoleRedactions();
    QStringList secrets;
    QtMessageHandler previous = nullptr;
    {
        QMutexLocker lock(&redactions.mutex);
        for (const QStringList &values : std::as_const(redactions.live))
            secrets << values;
        previous = redactions.previous;
    }
    // Longest first, so that a value inside a longer one does not split it.
    std::sort(secrets.begin(), secrets.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    // The same free-text rules as the log file's, after the known values.
    if (previous)
        previous(type, context, LogRedaction::text(secrets.isEmpty() ? message : LogRedaction::masked(message, secrets)));
}

} // namespace

ConsoleRedaction::ConsoleRedaction()
{
    ConsoleRedactions &redactions = consoleRedactions();
    QMutexLocker lock(&redactions.mutex);
    redactions.live.insert(this, {});
    if (!redactions.installed) {
        redactions.previous = qInstallMessageHandler(&printRedacted);
        redactions.installed = true;
    }
}

ConsoleRedaction::~ConsoleRedaction()
{
    ConsoleRedactions &redactions = consoleRedactions();
    QMutexLocker lock(&redactions.mutex);
    redactions.live.remove(this);
    if (!redactions.live.isEmpty())
        return;
    // Handed back only while it is still the current handler; under another
    // one installed since, it stays in the chain and passes messages on as they are.
    const QtMessageHandler current = qInstallMessageHandler(redactions.previous);
    if (current == &printRedacted)
        redactions.installed = false;
    else
        qInstallMessageHandler(current);
}

void ConsoleRedaction::addSecrets(const QStringList &secrets)
{
    if (secrets.isEmpty())
        return;
    ConsoleRedactions &redactions = consoleRedactions();
    QMutexLocker lock(&redactions.mutex);
    QStringList &known = redactions.live[this];
    known << secrets;
    known.removeDuplicates();
}
