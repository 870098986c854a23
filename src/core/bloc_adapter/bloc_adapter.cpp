#include "core/bloc_adapter/bloc_adapter.h"

void BlocAdapter::show(StateView view)
{
    // Two states can look the same to QML; bindings then need no update.
    if (view == m_view)
        return;
    m_view = std::move(view);
    Q_EMIT changed();
}
