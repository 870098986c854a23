#pragma once

#include "core_widgets/seach_bottom_sheet/api_search_calls.h"
#include "core_widgets/seach_bottom_sheet/sheet_form.h"
#include "network/app_service/api_service.h"

#include "support/fake_jira/recorded_request.h"

#include <boost/json.hpp>

#include <map>

namespace sheet_test {

/// The real searches, counting the answers that have come back, so a test
/// can wait for an answer the sheet is meant to drop.
class CountingCalls final : public SearchCalls
{
public:
    CountingCalls(ApiService &api, QString caller) : m_calls(api, std::move(caller)) {}

    QCoro::Task<std::optional<boost::json::value>> searchInBottomSheet(QString url) override
    {
        // This is no coroutine itself: it starts the inner search and returns the task of
        // counted(), whose frame then owns the inner task. The other overrides follow the same
        // pattern.
        return counted(m_calls.searchInBottomSheet(std::move(url)));
    }
    QCoro::Task<std::optional<boost::json::value>> searchUsersInBottomSheet(QString url) override
    {
        return counted(m_calls.searchUsersInBottomSheet(std::move(url)));
    }
    QCoro::Task<std::optional<boost::json::value>> searchGroupsInBottomSheet(QString url) override
    {
        return counted(m_calls.searchGroupsInBottomSheet(std::move(url)));
    }
    QCoro::Task<std::optional<boost::json::value>> searchOtherFieldInBottomSheet(QString url) override
    {
        return counted(m_calls.searchOtherFieldInBottomSheet(std::move(url)));
    }
    QCoro::Task<std::optional<boost::json::value>> searchInsightInBottomSheet(QString url,
                                                                              boost::json::object body) override
    {
        return counted(m_calls.searchInsightInBottomSheet(std::move(url), std::move(body)));
    }
    QCoro::Task<std::optional<boost::json::value>> searchVlinksInBottomSheet(QString url,
                                                                             boost::json::object body) override
    {
        return counted(m_calls.searchVlinksInBottomSheet(std::move(url), std::move(body)));
    }
    QCoro::Task<std::optional<boost::json::value>> searchInBottomSheetMethodPost(QString url, bool isAsset,
                                                                                 boost::json::object body) override
    {
        return counted(m_calls.searchInBottomSheetMethodPost(std::move(url), isAsset, std::move(body)));
    }
    // This search yields an object where the others yield a value, which is why counted() is a
    // template.
    QCoro::Task<std::optional<boost::json::object>> getElementConnectOptions(boost::json::object body) override
    {
        return counted(m_calls.getElementConnectOptions(std::move(body)));
    }
    QCoro::Task<std::optional<boost::json::value>> getAccountTempo(QString query, QString projectId) override
    {
        return counted(m_calls.getAccountTempo(std::move(query), std::move(projectId)));
    }
    QCoro::Task<std::optional<boost::json::value>> getTeamTempo(QString query) override
    {
        return counted(m_calls.getTeamTempo(std::move(query)));
    }

    // Counts empty answers too, so a search that ended in nullopt is still seen as finished. A
    // task that throws is not counted.
    int answered = 0;

private:
    // Takes the task by value, so that it lives in the coroutine frame for as long as the search
    // runs.
    template<typename T>
    QCoro::Task<T> counted(QCoro::Task<T> task)
    {
        // A QCoro task can only be moved, not copied.
        T answer = co_await std::move(task);
        // Raised before the answer is returned, so whoever awaits the search already sees the new
        // count.
        ++answered;
        co_return answer;
    }

    ApiSearchCalls m_calls;
};

/// A form with fixed values, as the create, edit or transition form hands them over.
class FixedForm final : public SheetForm
{
public:
    ScreensEnum screen() const override { return formScreen; }
    std::optional<QString> projectId() const override { return project; }
    std::optional<QString> issueTypeId() const override { return issueType; }
    // A field that is not in the map gives nullopt, whereas a stored JSON null gives a filled
    // optional holding null.
    std::optional<boost::json::value> serverValueOf(const QString &fieldId) const override
    {
        const auto found = values.find(fieldId);
        if (found == values.end())
            return std::nullopt;
        return found->second;
    }
    boost::json::object fieldValueMap() const override { return valueMap; }

    ScreensEnum formScreen = ScreensEnum::CreateScreen;
    // Left unset, this and issueType report a form with no project or issue type chosen.
    std::optional<QString> project;
    std::optional<QString> issueType;
    std::map<QString, boost::json::value> values;
    boost::json::object valueMap;
};

// The body's size is passed explicitly, as the view does not look for a terminator. An empty or
// malformed body makes parse throw, which fails the test.
inline boost::json::value bodyOf(const fake_jira::RecordedRequest &request)
{
    return boost::json::parse(std::string_view(request.body.constData(), std::size_t(request.body.size())));
}

} // namespace sheet_test
