/*
 * Logs tasks that failed and provides a task that is already over.
 */
#include "core/bloc/owned_tasks.h"

#include <QDebug>

void OwnedTasks::logFailure(const std::exception &error)
{
    qWarning() << "a screen's task failed:" << error.what();
}

QCoro::Task<> OwnedTasks::finished()
{
    co_return;
}
