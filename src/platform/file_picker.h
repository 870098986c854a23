#pragma once

#include <QCoroTask>
#include <QStringList>

/// The desktop's dialog for choosing local files.
class FilePicker
{
public:
    enum class Kind { Images, Videos, Any };

    virtual ~FilePicker() = default;
    /// The chosen files' paths; empty when the user cancelled.
    virtual QCoro::Task<QStringList> pickFiles(Kind kind, bool multiple) = 0;
};
