#pragma once

#include "core_widgets/seach_bottom_sheet/search_calls.h"

/// The picker searches over the app's HTTP service.
class ApiSearchCalls final : public SearchCalls
{
public:
    QCoro::Task<std::optional<boost::json::value>> searchInBottomSheet(QString url) override;
    QCoro::Task<std::optional<boost::json::value>> searchGroupsInBottomSheet(QString url) override;

private:
    static QCoro::Task<std::optional<boost::json::value>> getJson(QString url);
};
