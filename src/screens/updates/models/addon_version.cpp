#include "screens/updates/models/addon_version.h"

#include "screens/updates/models/document_fields.h"
#include "screens/updates/models/document_writing.h"

AddonVersion AddonVersion::fromMap(const boost::json::value &value)
{
    const DocumentFields fields(value, "addonVersion");
    return {TypeVersion::fromMap(fields.requiredObject("jira7")), TypeVersion::fromMap(fields.requiredObject("jira8")),
            TypeVersion::fromMap(fields.requiredObject("jira9"))};
}

const TypeVersion &AddonVersion::forTag(const QString &tag) const
{
    const QString lower = tag.toLower();
    if (lower == QLatin1String("j7"))
        return jira7;
    if (lower == QLatin1String("j8"))
        return jira8;
    return jira9;
}

boost::json::object AddonVersion::toMap() const
{
    return {{"jira7", jira7.toMap()}, {"jira8", jira8.toMap()}, {"jira9", jira9.toMap()}};
}

QString AddonVersion::toJson() const
{
    return DocumentWriting::jsonText(toMap());
}
