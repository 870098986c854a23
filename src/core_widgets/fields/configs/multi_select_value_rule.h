#pragma once

#include "core_widgets/fields/functions/picker_item.h"

#include <QString>

#include <boost/json/value.hpp>

#include <vector>

class MultiSelectFieldModel;

/// One chip of a multiple choice: the chosen item's icon and text.
struct SelectionChip
{
    QString iconUrl;
    QString text;

    bool operator==(const SelectionChip &) const = default;
};

/// How the chosen items of a multiple choice become the value sent to Jira.
class MultiSelectValueRule
{
public:
    /// The start selection from the model's default values, when it has none yet.
    static void applyDefaults(MultiSelectFieldModel &model);
    /// The view's start: the defaults, then their value when anything is chosen.
    static void start(MultiSelectFieldModel &model, bool isCloud);
    /// Recomputes the server value from the whole selection and marks the model updated.
    static void setServerValue(MultiSelectFieldModel &model, bool isCloud);
    /// The selection the sheet reported: stored, valued, then handed to the listener.
    static void select(MultiSelectFieldModel &model, std::vector<PickerItem> selection, bool isCloud);
    /// Removes the chip at `index`, recomputes the value and tells the listener.
    static void removeAt(MultiSelectFieldModel &model, size_t index, bool isCloud);
    static std::vector<SelectionChip> chips(const MultiSelectFieldModel &model, const QString &baseUrl);

    /// The element one item contributes; none when the item lacks what its kind sends.
    static std::optional<boost::json::value> elementFor(const MultiSelectFieldModel &model, const PickerItem &item,
                                                        bool isCloud);
};
