#pragma once

#include "core_widgets/fields/skeletons/main_fields_interface.h"

#include <QString>
#include <QStringList>

#include <variant>

struct TransitionInitial
{
    bool operator==(const TransitionInitial &) const = default;
};

struct TransitionLoading
{
    bool operator==(const TransitionLoading &) const = default;
};

/// Messages to show over the form, one dialog each, under one title.
struct TransitionNotice
{
    QString title;
    QStringList texts;
    bool operator==(const TransitionNotice &) const = default;
};

/// The form; `serial` counts the forms shown so that a changed field is drawn again.
struct TransitionLoaded
{
    FieldModels fieldsSection;
    quint64 serial = 0;
    std::optional<TransitionNotice> notice;
    bool operator==(const TransitionLoaded &) const = default;
};

/// The form is being sent; the action is off.
struct ApplyingTransition
{
    FieldModels fieldsSection;
    bool operator==(const ApplyingTransition &) const = default;
};

/// The issue or its transition could not be read; the screen offers to try again.
struct TransitionLoadFailed
{
    bool operator==(const TransitionLoadFailed &) const = default;
};

/// Jira made the transition; `failedFollowUps` names the follow-up requests that failed.
struct TransitionDone
{
    QStringList failedFollowUps;
    quint64 serial = 0;
    bool operator==(const TransitionDone &) const = default;
};

using TransitionState = std::variant<TransitionInitial, TransitionLoading, TransitionLoaded, ApplyingTransition,
                                     TransitionLoadFailed, TransitionDone>;
