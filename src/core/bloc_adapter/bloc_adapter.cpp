#include "core/bloc_adapter/bloc_adapter.h"

#include <QDebug>

void BlocAdapter::logFailure(const std::exception &error)
{
    qWarning() << "an adapter's task failed:" << error.what();
}

void BlocAdapter::show(StateView view)
{
    // Two states can look the same to QML; bindings then need no update.
    if (view == m_view)
        return;
    m_view = std::move(view);
    Q_EMIT changed();
}
