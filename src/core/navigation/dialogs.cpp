#include "core/navigation/dialogs.h"

#include <QCoroFuture>
#include <QJSEngine>

Dialogs::Dialogs(QObject *parent)
    : QObject(parent)
{
}

Dialogs::~Dialogs()
{
    if (m_pending) {
        m_pending->addResult(kDismissed);
        m_pending->finish();
    }
}

Dialogs *Dialogs::create(QQmlEngine *, QJSEngine *)
{
    Dialogs *dialogs = &instance();
    QJSEngine::setObjectOwnership(dialogs, QJSEngine::CppOwnership);
    return dialogs;
}

Dialogs &Dialogs::instance()
{
    // Never destroyed, like the root view that shows it.
    static auto *dialogs = new Dialogs(nullptr);
    return *dialogs;
}

QCoro::Task<int> Dialogs::ask(const QString &title, const QString &message, const QStringList &buttons)
{
    if (m_pending)
        close(kDismissed);
    m_title = title;
    m_message = message;
    m_buttons = buttons;
    m_pending.emplace();
    m_pending->start();
    QFuture<int> answer = m_pending->future();
    Q_EMIT changed();
    co_return co_await answer;
}

void Dialogs::answer(int index)
{
    if (m_pending && index >= 0 && index < m_buttons.size())
        close(index);
}

void Dialogs::dismiss()
{
    if (m_pending)
        close(kDismissed);
}

void Dialogs::close(int answer)
{
    QPromise<int> pending = std::move(*m_pending);
    m_pending.reset();
    m_title.clear();
    m_message.clear();
    m_buttons.clear();
    Q_EMIT changed();
    pending.addResult(answer);
    pending.finish();
}
