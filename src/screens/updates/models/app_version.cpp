#include "screens/updates/models/app_version.h"

#include "screens/updates/models/platform_members.h"

AppVersion AppVersion::fromMap(const boost::json::value &value)
{
    AppVersion version;
    readPlatformMembers(DocumentFields(value, "appVersion"), version, &TypeVersion::fromMap);
    return version;
}
