#pragma once

#include "core_widgets/fields/models/multi_level_cascade_field_model.h"

class FieldSession;

/// The level selects of a multi-level cascade: a pick cuts the deeper levels
/// off and opens the next one when the option has children.
class MultiLevelCascadeState
{
public:
    MultiLevelCascadeState(MultiLevelCascadeFieldModel &model, const FieldSession &session,
                           std::function<void()> changed);

    void onSetSelectServerValue(const ServerValue &value, size_t level);
    /// The model's value: the non-empty level values, top first.
    void setSelectServerValue();

private:
    void bind(size_t level);

    MultiLevelCascadeFieldModel &m_model;
    const FieldSession &m_session;
    std::function<void()> m_changed;
};
