#include "screens/updates/models/update_info.h"

#include "screens/updates/models/document_fields.h"

UpdateInfo UpdateInfo::fromMap(const boost::json::value &value)
{
    const DocumentFields fields(value, "document");
    return {AppVersion::fromMap(fields.requiredObject("appVersion")),
            ReleaseNotesByType::fromMap(fields.requiredObject("releaseNotesByType")),
            AddonVersion::fromMap(fields.requiredObject("addonVersion"))};
}
