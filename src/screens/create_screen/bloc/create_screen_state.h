#pragma once

#include "core/bloc/state_identity.h"
#include "core_widgets/fields/skeletons/main_fields_interface.h"
#include "model/screen_order/screen_field_order_response.h"

#include <QString>

#include <optional>
#include <variant>

// The create screen's states compare by identity: every one emitted reaches
// the screen, also when it holds the same models as the last.

struct CreateScreenInitial : StateIdentity
{
    TRELLIQ_IDENTITY_STATE(CreateScreenInitial)
};

struct CreateScreenLoading : StateIdentity
{
    TRELLIQ_IDENTITY_STATE(CreateScreenLoading)
};

struct CreateScreenProjectsLoaded : StateIdentity
{
    TRELLIQ_IDENTITY_STATE(CreateScreenProjectsLoaded)
};

/// The selectors and the form can be shown.
struct CreateScreenLoaded : StateIdentity
{
    FieldModels fieldsSection;
    /// The selector row: project, issue type and, when shown, request type.
    FieldModels firstSection;
    /// None in request mode.
    std::optional<model::screen_order::ScreenFieldOrderResponse> fieldOrder;
    bool useRequestTypeFields = false;
    TRELLIQ_IDENTITY_STATE(CreateScreenLoaded)
};

/// Reading the issue types of the preselected project failed.
struct CreateScreenLoadingError : StateIdentity
{
    TRELLIQ_IDENTITY_STATE(CreateScreenLoadingError)
};

struct CreateGetFieldsError : StateIdentity
{
    QString message;
    TRELLIQ_IDENTITY_STATE(CreateGetFieldsError)
};

#undef TRELLIQ_IDENTITY_STATE

using CreateScreenState = std::variant<CreateScreenInitial, CreateScreenLoading, CreateScreenProjectsLoaded,
                                       CreateScreenLoaded, CreateScreenLoadingError, CreateGetFieldsError>;
