#include "core/bloc/bloc_base.h"

#include <QDebug>

void BlocBase::close()
{
    m_closed = true;
    if (m_running == 0)
        deleteLater();
}

void BlocBase::handlerStarted()
{
    ++m_running;
}

void BlocBase::handlerFinished()
{
    if (--m_running == 0 && m_closed)
        deleteLater();
}

void BlocBase::handlerFailed(const char *what)
{
    qCritical().nospace() << metaObject()->className() << ": event handler failed: " << what;
}
