#include "platform/device_description.h"

#include <QFile>
#include <QSysInfo>

namespace {

// The maker's product name when the firmware tells it, else the processor kind.
QString modelName()
{
    QFile file(QStringLiteral("/sys/class/dmi/id/product_name"));
    if (file.open(QIODevice::ReadOnly)) {
        const QString name = QString::fromUtf8(file.readAll()).trimmed();
        if (!name.isEmpty())
            return name;
    }
    return QSysInfo::currentCpuArchitecture();
}

} // namespace

DeviceDescription DeviceDescription::current()
{
    return {QSysInfo::kernelType(), QSysInfo::productVersion(), modelName()};
}
