#include "screens/login/common/login_screen_adapter.h"

#include "core/navigation/navigator.h"

bool LoginScreenAdapter::isShown(const QString &screen) const
{
    return m_navigator.isShown(screen);
}
