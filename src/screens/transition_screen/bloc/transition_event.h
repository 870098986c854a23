#pragma once

#include "core_widgets/fields/skeletons/main_fields_interface.h"
#include "screens/transition_screen/bloc/transition_body.h"

#include <QString>

#include <boost/json/object.hpp>

#include <memory>
#include <optional>
#include <variant>

/// The transition component's events, apart from their namesakes elsewhere.
namespace transition_events {

/// Opens the form of one transition of one issue. Without the transition's
/// fields they are read with the issue's transitions.
struct LoadDetails
{
    qint64 transitionId = 0;
    /// The transition's screen fields as Jira lists them.
    std::optional<boost::json::object> transitionFields;
    QString issueId;
    QString issueKey;
    std::optional<bool> isCommentRequired;
};

/// The form builder's models for the load of `generation`.
struct BuildTransitionFields
{
    FieldModels fields;
    quint64 generation = 0;
};

/// A field view changed the model at `index`.
struct UpdateTransitionField
{
    int index = 0;
    FieldModelPtr field;
};

/// The screen's action: checks the form and sends it.
struct BuildTransitionJson
{
};

/// Sends the checked form.
struct ApplyTransition
{
    TransitionRequest request;
};

} // namespace transition_events

using TransitionEvent = std::variant<transition_events::LoadDetails, transition_events::BuildTransitionFields,
                                     transition_events::UpdateTransitionField, transition_events::BuildTransitionJson,
                                     transition_events::ApplyTransition>;
