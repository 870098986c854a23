#include "core/bloc/bloc_base.h"

#include <QDebug>
#include <QPointer>

#include <exception>

namespace {
int g_ending = 0;
} // namespace

BlocBase::BlocBase() = default;

int BlocBase::endingCount()
{
    return g_ending;
}

BlocBase::~BlocBase()
{
    // Only a parent or a stray delete gets here early; say so where it happens.
    if (m_running > 0 && m_closed)
        --g_ending;
    if (m_running > 0)
        qCritical().nospace() << metaObject()->className() << ": deleted while " << m_running
                              << " coroutine(s) are suspended; end it with close()";
}

void BlocBase::close()
{
    if (m_closed)
        return;
    m_closed = true;
    if (m_running == 0)
        deleteLater();
    else
        ++g_ending;
}

QCoro::Task<> BlocBase::run(std::function<QCoro::Task<>()> body)
{
    if (m_closed)
        co_return;
    const QPointer<BlocBase> alive(this);
    ++m_running;
    QString failure;
    try {
        co_await body();
    } catch (const std::exception &error) {
        failure = QString::fromUtf8(error.what());
    } catch (...) {
        failure = QStringLiteral("unknown error");
    }
    // A body that ends after its component was deleted must not count down
    // in freed memory.
    if (!alive)
        co_return;
    if (!failure.isNull())
        qCritical().nospace() << metaObject()->className() << ": handler failed: " << failure;
    if (--m_running == 0 && m_closed) {
        --g_ending;
        deleteLater();
    }
}
