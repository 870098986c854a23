/*
 * Decides from a value's printed text whether a field counts as empty.
 */
#include "core_widgets/fields/skeletons/main_fields_interface.h"

#include "core_widgets/fields/functions/value_text.h"

bool MainFieldsInterface::isEmptyValue(const ServerValue &value)
{
    if (!value)
        return true;
    const QString text = ValueText::printed(*value);
    // The match is exact, so a map with one blank entry still counts as a value.
    return text == QLatin1String("{}") || text == QLatin1String("[]")
        || text == QLatin1String("{value: Select a Value}");
}
