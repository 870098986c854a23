#pragma once

#include "core_widgets/fields/models/cascade_field_model.h"
#include "core_widgets/fields/models/select_field_model.h"

class FieldSession;

/// The parent and child selects of a cascading field and the value they make.
/// The selects are made afresh from the model on every build, so the model
/// is the only state that lasts.
class CascadeFieldState
{
public:
    /// `changed` tells the form of a new value.
    CascadeFieldState(CascadeFieldModel &model, const FieldSession &session, std::function<void()> changed);

    void build();
    /// The parent pick: offers its children, clears the child and recomputes.
    void onParentSetValue(const ServerValue &picked);
    /// The value from the two selects' choices; the empty map while no parent is chosen.
    void setServerValue();

    std::shared_ptr<SelectFieldModel> parent;
    std::shared_ptr<SelectFieldModel> child;

private:
    boost::json::array childrenOf(const ServerValue &option) const;
    /// The children of the option with that text (the last one when several have it).
    boost::json::array childrenOfParent(const QString &parentText) const;

    CascadeFieldModel &m_model;
    const FieldSession &m_session;
    std::function<void()> m_changed;
};
