#pragma once

#include <QString>

#include <QCoroTask>

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <optional>

/// The remote searches the picker sheets send. Each answers the part of the
/// body the sheets read, or none when the request failed.
class SearchCalls
{
public:
    virtual ~SearchCalls() = default;

    /// GET: the answer's "users" member when the answer is a map that has
    /// one, else the answer itself.
    virtual QCoro::Task<std::optional<boost::json::value>> searchInBottomSheet(QString url) = 0;
    /// GET: a bare list, else the first present of "users", "suggestions" and "sections".
    virtual QCoro::Task<std::optional<boost::json::value>> searchUsersInBottomSheet(QString url) = 0;
    /// GET: the "groups" array of the answer's "groups" object, else the
    /// answer's "suggestions".
    virtual QCoro::Task<std::optional<boost::json::value>> searchGroupsInBottomSheet(QString url) = 0;
    /// GET: the answer's "results".
    virtual QCoro::Task<std::optional<boost::json::value>> searchOtherFieldInBottomSheet(QString url) = 0;
    /// POST: the answer's "objects", else its "results".
    virtual QCoro::Task<std::optional<boost::json::value>> searchInsightInBottomSheet(QString url,
                                                                                      boost::json::object body) = 0;
    /// POST: the answer's "issues".
    virtual QCoro::Task<std::optional<boost::json::value>> searchVlinksInBottomSheet(QString url,
                                                                                     boost::json::object body) = 0;
    /// POST: the answer; with the asset flag it must be a list of Assets objects.
    virtual QCoro::Task<std::optional<boost::json::value>> searchInBottomSheetMethodPost(QString url, bool isAsset,
                                                                                         boost::json::object body) = 0;
    /// POST of an external-data field's options: the answer map, empty on failure.
    virtual QCoro::Task<std::optional<boost::json::object>> getElementConnectOptions(boost::json::object body) = 0;
    /// GET of the Tempo accounts open to the project: the answer's "accounts".
    virtual QCoro::Task<std::optional<boost::json::value>> getAccountTempo(QString query, QString projectId) = 0;
    /// GET of the Tempo teams: the answer's "objects".
    virtual QCoro::Task<std::optional<boost::json::value>> getTeamTempo(QString query) = 0;
};
