#include "screens/updates/models/action.h"

#include "screens/updates/models/document_fields.h"

Action Action::fromMap(const boost::json::value &value)
{
    const DocumentFields fields(value, "Action");
    return {fields.requiredText("url"), fields.optionalText("text")};
}
