#pragma once

#include "core_widgets/fields/functions/picker_item.h"

#include <functional>
#include <vector>

class ElementConnectFieldModel;

/// The cascading columns of an external-data field with several columns:
/// a choice in one column offers each later column the values of the
/// options that agree with every column before it, and a later choice that
/// is no longer offered is dropped, so that no stale value is sent.
class ElementConnectColumns
{
public:
    /// Gives each column its listener; `changed` redraws the columns.
    ElementConnectColumns(ElementConnectFieldModel &model, bool isCloud, std::function<void()> changed);
    ~ElementConnectColumns();

    /// A single-choice column at `position` now shows `text`; empty when it was cleared.
    void setSelectServerValue(std::size_t position, const QString &text);
    /// A multiple-choice column at `position` now holds `picked`.
    void setMultiSelectServerValue(std::size_t position, const std::vector<PickerItem> &picked);

private:
    void update(std::size_t position, bool emptied);
    /// Whether column `column` agrees with the option's value there.
    bool agrees(std::size_t column, const QString &value) const;
    /// The texts column `column` may offer given the columns before it.
    boost::json::array offeredAt(std::size_t column) const;
    /// Drops the choice of column `column` that is not among `offered`.
    void dropStale(std::size_t column, const boost::json::array &offered);

    ElementConnectFieldModel &m_model;
    bool m_isCloud;
    std::function<void()> m_changed;
    /// Set while the columns are being rewritten, so that their own listeners stay quiet.
    bool m_updating = false;
};
