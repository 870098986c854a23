#pragma once

#include <QCoroTask>
#include <QString>

#include <functional>

/// Where the app keeps its files: the cache folder (screenshots, downloaded
/// attachments) and the documents folder (certificates, the log file).
struct DirectoriesModel
{
    std::function<QCoro::Task<QString>()> getCacheDirectory;
    std::function<QCoro::Task<QString>()> getDocumentsDirectory;
};
