#include "screens/updates/models/notes.h"

#include "screens/updates/models/document_fields.h"
#include "screens/updates/models/document_writing.h"

Notes Notes::fromJson(const boost::json::value &value)
{
    const DocumentFields fields(value, "Notes");
    const boost::json::value *action = fields.optionalObject("action");
    return {fields.optionalText("title"), fields.optionalText("description"), fields.optionalText("recordUrl"),
            fields.optionalText("imageUrl"), action ? std::optional(Action::fromMap(*action)) : std::nullopt};
}

boost::json::object Notes::toJson() const
{
    return {{"title", DocumentWriting::textOrNull(title)},
            {"description", DocumentWriting::textOrNull(description)},
            {"recordUrl", DocumentWriting::textOrNull(recordUrl)},
            {"imageUrl", DocumentWriting::textOrNull(imageUrl)},
            {"action", action ? boost::json::value(action->toMap()) : boost::json::value(nullptr)}};
}
