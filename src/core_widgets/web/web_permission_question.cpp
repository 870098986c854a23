#include "core_widgets/web/web_permission_question.h"

QString WebPermissionQuestion::forDevices(const QUrl &origin, bool camera, bool microphone)
{
    if (!camera && !microphone)
        return {};
    const QString devices = camera && microphone ? QStringLiteral("your camera and microphone")
                            : camera             ? QStringLiteral("your camera")
                                                 : QStringLiteral("your microphone");
    // The origin alone: a path or a query could be made to read like another site.
    const QString who = origin.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery |
                                        QUrl::RemoveFragment)
                            .toDisplayString();
    return QStringLiteral("Allow %1 to use %2?").arg(who.isEmpty() ? QStringLiteral("this page") : who, devices);
}
