#include "screens/updates/models/type_version.h"

#include "screens/updates/models/document_fields.h"
#include "screens/updates/models/document_writing.h"

TypeVersion TypeVersion::fromMap(const boost::json::value &value)
{
    const DocumentFields fields(value, "TypeVersion");
    return {fields.requiredVersion("minVersion"), fields.requiredVersion("latestVersion")};
}

boost::json::object TypeVersion::toMap() const
{
    return {{"minVersion", DocumentWriting::textOrNull(minVersion.toString())},
            {"latestVersion", DocumentWriting::textOrNull(latestVersion.toString())}};
}

QString TypeVersion::toJson() const
{
    return DocumentWriting::jsonText(toMap());
}
