/*
 * States of a roles request, stamped from loading onwards with the request's number, so asking
 * again yields an unequal state even when the content is the same. Initial states carry no number
 * and compare equal to one another.
 */
#pragma once

#include "model/comment_visibility/roles_model.h"

#include <QList>
#include <QString>

#include <variant>

namespace comments {

struct VisibilityInitial
{
    bool operator==(const VisibilityInitial &) const = default;
};

struct VisibilityLoading
{
    quint64 request = 0;
    bool operator==(const VisibilityLoading &) const = default;
};

struct VisibilityLoaded
{
    QList<model::RolesModel> roles;
    quint64 request = 0;
    // The request tells two answers apart; the records carry no equality of their own.
    bool operator==(const VisibilityLoaded &other) const { return request == other.request; }
};

struct ErrorLoadingVisibility
{
    QString message;
    quint64 request = 0;
    bool operator==(const ErrorLoadingVisibility &) const = default;
};

using VisibilityState = std::variant<VisibilityInitial, VisibilityLoading, VisibilityLoaded, ErrorLoadingVisibility>;

} // namespace comments
