#pragma once

// The answer reading that the Assets calls share; included only by their sources.
#include "network/extensions/assets/asset_api_calls.h"

#include <exception>

namespace {

const HeaderMap kJsonAccept{{QStringLiteral("Accept"), QStringLiteral("application/json")}};

} // namespace

template <class T>
QCoro::Task<Result<T>> AssetApiCalls::read(Request request, std::function<T(const boost::json::value &)> reader)
{
    const Result<ApiResponse> answer = co_await send(std::move(request));
    if (answer.isError())
        co_return answer.error();
    try {
        co_return Result<T>(reader(answer.value().bodyValue()));
    } catch (const std::exception &wrongShape) {
        co_return ErrorDataModel{kNotAnswered, QString::fromUtf8(wrongShape.what())};
    }
}

