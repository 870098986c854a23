#include "network/app_service/active_account.h"

#include "local_data/records/user.h"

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

ApiAccount ApiAccount::fromUser(const User &user)
{
    ApiAccount account;
    account.baseUrl = user.baseUrl.value_or(QString());
    account.authentication = user.authentication.value_or(QString());
    account.authenticationType = user.authenticationType.value_or(QString());
    account.isCloud = user.isCloud;
    account.jiraVersion = user.jiraVersion.value_or(QString());
    return account;
}
