#pragma once

#include "core_widgets/fields/functions/picker_item.h"
#include "core_widgets/fields/skeletons/main_fields_interface.h"

class SelectFieldModel;

/// How a picked option of a single choice becomes the value sent to Jira.
class SelectValueRule
{
public:
    /// The server value for the item, by the model's value kind, source kind
    /// and variant and the site's kind. A missing entry gives null.
    static boost::json::value serverValueFor(const SelectFieldModel &model, const PickerItem &item, bool isCloud);

    /// The pick of the select view: shows the item, stores its value, then
    /// tells the model's listeners. The caller reports the change to the form
    /// when the model's `updateBlock` is set.
    static void pick(SelectFieldModel &model, const PickerItem &item, bool isCloud, const QString &baseUrl);

private:
    static boost::json::value fromMap(const SelectFieldModel &model, const PickerItem &map, bool isCloud);
    static boost::json::value fromRecord(const SelectFieldModel &model, const PickerItem &record, bool isCloud);
    static boost::json::value textValue(const SelectFieldModel &model, const PickerItem &item, bool isCloud);
};
