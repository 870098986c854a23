/*
 * Remembers the id of the entry it opened and pops only while that entry is last.
 */
#include "screens/board_screen/backlog_boards/loading_indicator_scope.h"

#include "core/navigation/navigator.h"

LoadingIndicatorScope::LoadingIndicatorScope(Navigator &navigator)
    : m_navigator(navigator)
{
    m_navigator.showTransparentLoadingIndicator();
    m_entryId = m_navigator.entries().constLast().id;
}

LoadingIndicatorScope::~LoadingIndicatorScope()
{
    close();
}

void LoadingIndicatorScope::close()
{
    const auto &entries = m_navigator.entries();
    if (m_entryId != 0 && !entries.isEmpty() && entries.constLast().id == m_entryId)
        m_navigator.pop();
    // Zero means closed: the destructor's call after an explicit close() pops nothing.
    m_entryId = 0;
}
