/*
 * Shows one dialog at a time and answers its caller through a promise. The question methods end in
 * open(), which fills the displayed fields, emits changed and awaits the future; submit(),
 * cancel() and dismiss() end in close(), which clears the fields and completes the promise. A
 * pending promise means that a dialog is open.
 */
#include "core/navigation/dialogs.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"

#include <QCoroFuture>
#include <QJSEngine>

Dialogs::Dialogs(Translate translate, QObject *parent)
    : QObject(parent)
    , m_translate(std::move(translate))
{
}

Dialogs::~Dialogs()
{
    // A caller still waiting gets Dismissed, rather than a future that ends without a result.
    if (m_pending) {
        m_pending->addResult(Answer::Dismissed);
        m_pending->finish();
    }
}

Dialogs *Dialogs::create(QQmlEngine *, QJSEngine *engine)
{
    Dialogs *dialogs = scopeOf(engine).get<Dialogs>().get();
    QJSEngine::setObjectOwnership(dialogs, QJSEngine::CppOwnership);
    return dialogs;
}

QCoro::Task<Dialogs::Answer> Dialogs::alertDialog(const QString &title, const QString &message, DialogButtons buttons)
{
    return questionDialog(title, QString(), message, std::move(buttons));
}

QCoro::Task<Dialogs::Answer> Dialogs::questionDialog(const QString &title, const QString &question, const QString &message,
                                                     DialogButtons buttons)
{
    // A missing translation shows the key itself.
    const auto label = [this](const QString &key) { return key.isEmpty() ? QString() : m_translate(key, key); };
    return open(title, question, message, label(buttons.cancelText), label(buttons.submitText), buttons.destructive);
}

QCoro::Task<Dialogs::Answer> Dialogs::alertDialogForAdvanced(const QString &title, const QString &message)
{
    // The empty cancel label makes cancel() do nothing here, which leaves submit() and dismiss()
    // as the ways to answer.
    return open(title, QString(), message, {}, m_translate(QStringLiteral("ok"), QStringLiteral("Ok")));
}

QCoro::Task<Dialogs::Answer> Dialogs::open(const QString &title, const QString &question, const QString &message,
                                           QString cancelLabel, QString submitLabel, bool destructive)
{
    // A new dialog replaces the open one, whose caller receives Dismissed.
    if (m_pending)
        close(Answer::Dismissed);
    m_title = title;
    m_question = question;
    m_message = message;
    m_cancelLabel = std::move(cancelLabel);
    m_submitLabel = std::move(submitLabel);
    m_submitDestructive = destructive;
    m_pending.emplace();
    m_pending->start();
    // Taken before changed is emitted, because a listener may answer at once and close() then
    // empties m_pending.
    QFuture<Answer> answer = m_pending->future();
    Q_EMIT changed();
    co_return co_await answer;
}

void Dialogs::submit()
{
    // An empty label means the dialog has no such button, so the call is ignored.
    if (m_pending && !m_submitLabel.isEmpty())
        close(Answer::Submitted);
}

void Dialogs::cancel()
{
    if (m_pending && !m_cancelLabel.isEmpty())
        close(Answer::Cancelled);
}

void Dialogs::dismiss()
{
    if (m_pending)
        close(Answer::Dismissed);
}

void Dialogs::close(Answer answer)
{
    // Moved out and reset before changed is emitted, so a listener that opens another dialog gets
    // a promise of its own, and the answer below still goes to the old caller.
    QPromise<Answer> pending = std::move(*m_pending);
    m_pending.reset();
    m_title.clear();
    m_question.clear();
    m_message.clear();
    m_cancelLabel.clear();
    m_submitLabel.clear();
    m_submitDestructive = false;
    Q_EMIT changed();
    pending.addResult(answer);
    pending.finish();
}
