#pragma once

#include "model/field_meta/screen_meta_response.h"
#include "model/project_picker/project_meta_data.h"
#include "model/screen_order/screen_field_order_response.h"

#include <QList>
#include <QString>

#include <QCoroTask>

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <optional>

class ApiService;
struct ApiResponse;

/// The create and edit screens' metadata and the creation of issues. Every
/// answer about fields comes back as a create-meta record. Failures throw
/// ApiException with the text the caller shows.
class CreateApiCalls
{
public:
    explicit CreateApiCalls(ApiService &api);

    /// The projects with their issue types.
    QCoro::Task<std::optional<QList<model::project_picker::ProjectMetaData>>> getProjectsTypesMetaData();
    QCoro::Task<std::optional<model::field_meta::ScreenMetaResponsePtr>> getCreateMetaData(QString projectKeys,
                                                                                          QString issueTypeIds);
    /// The fields of one issue type (servers from version 9): every page is
    /// read, and the fields map holds them all under "values". Pages that go on
    /// past a bound fail the call.
    QCoro::Task<std::optional<model::field_meta::ScreenMetaResponsePtr>> getCreateMetaDataV9(QString project,
                                                                                            QString issueTypeId);
    /// The quick-create field order; a sub-task names its parent.
    QCoro::Task<std::optional<model::screen_order::ScreenFieldOrderResponse>> getCreateIssueFieldsOrder(QString projectId,
                                                                                         QString issueTypeId,
                                                                                         bool subTask,
                                                                                         QString parentIssueId);
    /// The edit metadata of the issue; no record when the server refused.
    QCoro::Task<std::optional<model::field_meta::ScreenMetaResponsePtr>> getEditMeta(QString issueKey);
    /// Creates the issue; gives the new issue's reference.
    QCoro::Task<std::optional<boost::json::value>> createIssue(boost::json::object body);

    /// A create-meta record of one project holding one issue type with the fields.
    static model::field_meta::ScreenMetaResponsePtr wrappedMeta(const QString &key, const std::optional<QString> &id,
                                                                boost::json::object fields);
    /// The body of a 200 or 201 creation answer; other answers (a 204) throw.
    static boost::json::value createdBody(const ApiResponse &response);

private:
    ApiService &m_api;
};
