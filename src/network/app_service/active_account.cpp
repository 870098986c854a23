#include "network/app_service/active_account.h"

namespace {
ActiveAccount::Source &source()
{
    static ActiveAccount::Source holder;
    return holder;
}
} // namespace

std::optional<ApiAccount> ActiveAccount::current()
{
    return source() ? source()() : std::nullopt;
}

void ActiveAccount::setSource(Source newSource)
{
    source() = std::move(newSource);
}
