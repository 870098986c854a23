#include "screens/updates/models/action.h"

#include "screens/updates/models/document_fields.h"
#include "screens/updates/models/document_writing.h"

Action Action::fromMap(const boost::json::value &value)
{
    const DocumentFields fields(value, "Action");
    return {fields.requiredText("url"), fields.optionalText("text")};
}

boost::json::object Action::toMap() const
{
    return {{"url", DocumentWriting::textOrNull(url)}, {"text", DocumentWriting::textOrNull(text)}};
}

QString Action::toJson() const
{
    return DocumentWriting::jsonText(toMap());
}
