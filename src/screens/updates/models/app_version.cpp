#include "screens/updates/models/app_version.h"

#include "screens/updates/models/document_writing.h"
#include "screens/updates/models/platform_members.h"

AppVersion AppVersion::fromMap(const boost::json::value &value)
{
    AppVersion version;
    readPlatformMembers(DocumentFields(value, "appVersion"), version, &TypeVersion::fromMap);
    return version;
}

boost::json::object AppVersion::toMap() const
{
    return DocumentWriting::platformMembers(*this, [](const TypeVersion &bounds) { return bounds.toMap(); }, false);
}

QString AppVersion::toJson() const
{
    return DocumentWriting::jsonText(toMap());
}
