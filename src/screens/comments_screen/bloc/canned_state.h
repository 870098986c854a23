/*
 * The states of a request for canned responses, from loading to loaded or failed, marked with the
 * request's number.
 */
#pragma once

#include "model/canned_responses/canned_response.h"

#include <QList>
#include <QString>

#include <variant>

namespace comments {

struct CannedInitial
{
    bool operator==(const CannedInitial &) const = default;
};

struct LoadingCannedResponse
{
    quint64 request = 0;
    bool operator==(const LoadingCannedResponse &) const = default;
};

struct CannedResponseLoaded
{
    QList<model::CannedResponse> cannedResponses;
    quint64 request = 0;
    // Compares the number alone and leaves the lists out. This holds while a request emits at most
    // one loaded state, as in CannedBloc; a second one with another list would compare equal.
    bool operator==(const CannedResponseLoaded &other) const { return request == other.request; }
};

struct ErrorLoadingCannedResponse
{
    QString message;
    quint64 request = 0;
    bool operator==(const ErrorLoadingCannedResponse &) const = default;
};

using CannedState = std::variant<CannedInitial, LoadingCannedResponse, CannedResponseLoaded, ErrorLoadingCannedResponse>;

} // namespace comments
