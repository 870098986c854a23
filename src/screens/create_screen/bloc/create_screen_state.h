#pragma once

#include "core_widgets/fields/skeletons/main_fields_interface.h"
#include "model/screen_order/screen_field_order_response.h"

#include <QString>

#include <optional>
#include <variant>

/// The create screen's states compare by identity: every one emitted reaches
/// the screen, also when it holds the same models as the last.
struct CreateStateIdentity
{
    quint64 identity = next();

private:
    static quint64 next()
    {
        static quint64 counter = 0;
        return ++counter;
    }
};

#define TRELLIQ_CREATE_STATE(Name)                                                                                    \
    bool operator==(const Name &other) const { return identity == other.identity; }

struct CreateScreenInitial : CreateStateIdentity
{
    TRELLIQ_CREATE_STATE(CreateScreenInitial)
};

struct CreateScreenLoading : CreateStateIdentity
{
    TRELLIQ_CREATE_STATE(CreateScreenLoading)
};

struct CreateScreenProjectsLoaded : CreateStateIdentity
{
    TRELLIQ_CREATE_STATE(CreateScreenProjectsLoaded)
};

/// The selectors and the form can be shown.
struct CreateScreenLoaded : CreateStateIdentity
{
    FieldModels fieldsSection;
    /// The selector row: project, issue type and, when shown, request type.
    FieldModels firstSection;
    /// None in request mode.
    std::optional<model::screen_order::ScreenFieldOrderResponse> fieldOrder;
    bool useRequestTypeFields = false;
    TRELLIQ_CREATE_STATE(CreateScreenLoaded)
};

/// Reading the issue types of the preselected project failed.
struct CreateScreenLoadingError : CreateStateIdentity
{
    TRELLIQ_CREATE_STATE(CreateScreenLoadingError)
};

struct CreateGetFieldsError : CreateStateIdentity
{
    QString message;
    TRELLIQ_CREATE_STATE(CreateGetFieldsError)
};

#undef TRELLIQ_CREATE_STATE

using CreateScreenState = std::variant<CreateScreenInitial, CreateScreenLoading, CreateScreenProjectsLoaded,
                                       CreateScreenLoaded, CreateScreenLoadingError, CreateGetFieldsError>;
