#pragma once

#include "core_widgets/fields/functions/picker_item.h"

#include <functional>
#include <vector>

class ElementConnectFieldModel;

/// The cascading columns of an external-data field with several columns:
/// a choice in one column offers each later column the values of the
/// options that agree with every column before it.
class ElementConnectColumns
{
public:
    /// Gives each column its listener; `changed` redraws the columns.
    ElementConnectColumns(ElementConnectFieldModel &model, std::function<void()> changed);
    ~ElementConnectColumns();

    /// A single-choice column at `position` now shows `text`.
    void setSelectServerValue(std::size_t position, const QString &text);
    /// A multiple-choice column at `position` now holds `picked`.
    void setMultiSelectServerValue(std::size_t position, const std::vector<PickerItem> &picked);

private:
    void update(std::size_t position, bool emptied);
    /// Whether column `column` agrees with the option's value there.
    bool agrees(std::size_t column, const QString &value) const;

    ElementConnectFieldModel &m_model;
    std::function<void()> m_changed;
    /// Set while the columns are being rewritten, so that their own listeners stay quiet.
    bool m_updating = false;
};
