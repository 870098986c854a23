/*
 * Holds the toast's state and sends one change signal after each complete update of it.
 */
#include "screens/updates/update_toast.h"

#include <utility>

void UpdateToast::show(const QString &message, const QString &actionLabel, std::function<void()> onAction,
                       bool showActionButton)
{
    m_message = message;
    m_actionLabel = actionLabel;
    m_onAction = std::move(onAction);
    m_showActionButton = showActionButton;
    m_visible = true;
    Q_EMIT changed();
}

void UpdateToast::runAction()
{
    if (!m_visible)
        return;
    // Taken out first, as close() clears the stored action. Running it last lets it show a new
    // toast.
    const std::function<void()> action = std::move(m_onAction);
    close();
    if (action)
        action();
}

void UpdateToast::close()
{
    if (!m_visible)
        return;
    m_visible = false;
    m_onAction = {};
    Q_EMIT changed();
}
