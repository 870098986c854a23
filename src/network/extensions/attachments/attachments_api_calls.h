#pragma once

#include "network/app_service/result.h"
#include "network/extensions/json_body.h"

#include <QString>

#include <QCoroTask>

#include <boost/json/object.hpp>

class ApiService;

/// Uploads files to issues and deletes attachments.
class AttachmentsApiCalls
{
public:
    explicit AttachmentsApiCalls(ApiService &api);

    /// Uploads the file whose path is under "data" of the entry. Gives the
    /// status after 200 or 201, the answer text after any other answer, and
    /// the error side when the file could not be sent.
    QCoro::Task<Result<QString>> uploadAttachments(boost::json::object fileEntry, QString issueKey);
    QCoro::Task<Result<Nothing>> deleteAttachment(QString attachmentId);

private:
    ApiService &m_api;
};
