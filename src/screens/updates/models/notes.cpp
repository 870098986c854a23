#include "screens/updates/models/notes.h"

#include "screens/updates/models/document_fields.h"

Notes Notes::fromJson(const boost::json::value &value)
{
    const DocumentFields fields(value, "Notes");
    const boost::json::value *action = fields.optionalObject("action");
    return {fields.optionalText("title"), fields.optionalText("description"), fields.optionalText("recordUrl"),
            fields.optionalText("imageUrl"), action ? std::optional(Action::fromMap(*action)) : std::nullopt};
}
