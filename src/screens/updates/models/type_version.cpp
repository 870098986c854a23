#include "screens/updates/models/type_version.h"

#include "screens/updates/models/document_fields.h"

TypeVersion TypeVersion::fromMap(const boost::json::value &value)
{
    const DocumentFields fields(value, "TypeVersion");
    return {fields.requiredVersion("minVersion"), fields.requiredVersion("latestVersion")};
}
