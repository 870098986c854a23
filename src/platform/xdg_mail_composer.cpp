/*
 * Runs the mail program as a child process and turns its end into a compose outcome. The program
 * is looked up first, then started with the draft as arguments, then awaited until it exits.
 */
#include "platform/xdg_mail_composer.h"

#include <QCoroProcess>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <memory>

XdgMailComposer::XdgMailComposer(QString program) : m_program(std::move(program)) {}

QString XdgMailComposer::executable() const
{
    // An absolute path is tested as it stands; any other name is searched on the PATH at each
    // call. Empty means not found.
    if (QFileInfo(m_program).isAbsolute())
        return QFileInfo(m_program).isExecutable() ? m_program : QString();
    return QStandardPaths::findExecutable(m_program);
}

bool XdgMailComposer::canSendMail() const
{
    return !executable().isEmpty();
}

QStringList XdgMailComposer::argumentsFor(const MailDraft &draft)
{
    // Each text is an argument of its own, so spaces, quotes and line breaks need no escaping.
    QStringList arguments{QStringLiteral("--utf8"), QStringLiteral("--subject"), draft.subject,
                          QStringLiteral("--body"), draft.body};
    for (const QString &path : draft.attachments)
        arguments << QStringLiteral("--attach") << path;
    // The end of the options: a recipient that starts with "-" stays an address.
    arguments << QStringLiteral("--");
    arguments << draft.recipients;
    return arguments;
}

QCoro::Task<ComposeOutcome> XdgMailComposer::compose(MailDraft draft)
{
    const QString program = executable();
    if (program.isEmpty())
        co_return ComposeOutcome{false, {}};
    auto process = std::make_unique<QProcess>();
    process->setProgram(program);
    process->setArguments(argumentsFor(draft));
    process->setProcessChannelMode(QProcess::SeparateChannels);
    auto started = qCoro(*process).start();
    if (!co_await started)
        co_return ComposeOutcome{false, process->errorString()};
    // -1 sets no time limit; the coroutine is suspended meanwhile and its frame keeps the process
    // alive.
    auto finished = qCoro(*process).waitForFinished(-1);
    co_await finished;
    // A crash or a non-zero exit code counts as failure, with the program's error output as the
    // message.
    if (process->exitStatus() != QProcess::NormalExit || process->exitCode() != 0)
        co_return ComposeOutcome{false, QString::fromLocal8Bit(process->readAllStandardError()).trimmed()};
    co_return ComposeOutcome{true, {}};
}
