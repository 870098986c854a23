#pragma once

#include <QString>

#include <QCoroTask>

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <functional>
#include <optional>

class ApiService;

/// The searches of the selection sheets, on URLs the field models build
/// themselves. Each picks the result list out of its answer; a failed search
/// throws ApiException with the answer's text. A URL on another host than the
/// account's site is sent without credentials.
class SearchApiCalls
{
public:
    /// Receives the list a search found.
    using ResultFunction = std::function<void(const boost::json::value &)>;

    explicit SearchApiCalls(ApiService &api);

    /// Hands over the answer's "users" entry, the whole map when it has none,
    /// or a body that is no map as it is (an empty list for no body).
    QCoro::Task<void> searchInBottomSheet(QString url, ResultFunction onResult, QString className);
    /// Posts the body; hands over the answer (an empty list for no body).
    /// With the asset flag the answer must be a list of Assets objects.
    QCoro::Task<void> searchInBottomSheetMethodPost(QString url, bool isAsset, ResultFunction onResult,
                                                    boost::json::object body, QString className);
    /// The "objects" list of an Assets search, or its "results" list.
    QCoro::Task<std::optional<boost::json::value>> searchInsightInBottomSheet(QString className, QString url,
                                                                              boost::json::object body);
    /// The "issues" list of an add-on's linked-issue search.
    QCoro::Task<std::optional<boost::json::value>> searchVlinksInBottomSheet(QString className, QString url,
                                                                             boost::json::object body);
    /// A bare list, else the first present of "users", "suggestions" and "sections".
    QCoro::Task<std::optional<boost::json::value>> searchUsersInBottomSheet(QString url);
    /// The "groups" list inside the answer's "groups", else its "suggestions".
    QCoro::Task<std::optional<boost::json::value>> searchGroupsInBottomSheet(QString url);
    /// The answer's "results".
    QCoro::Task<std::optional<boost::json::value>> searchOtherFieldInBottomSheet(QString url);

    /// The list a sheet shows, picked out of a search answer.
    static boost::json::value usersOrMap(const boost::json::value &body);
    static boost::json::value userSuggestions(const boost::json::value &body);
    static boost::json::value groupsOf(const boost::json::value &body);
    static boost::json::value insightObjects(const boost::json::value &body);

private:
    using Picker = std::function<boost::json::value(const boost::json::value &)>;

    QCoro::Task<std::optional<boost::json::value>> searchGet(QString url, QString className, Picker pick);
    QCoro::Task<std::optional<boost::json::value>> searchPost(QString url, QString className,
                                                              boost::json::object body, Picker pick);

    ApiService &m_api;
};
