#pragma once

#include <QCoroTask>
#include <QUrl>

/// Where a brand's update document lives and how the app gets updated.
class UpdaterAbstractType
{
public:
    virtual ~UpdaterAbstractType() = default;
    /// The update document's address; empty when there is none.
    virtual QUrl remoteUrl() const = 0;
    virtual QCoro::Task<> triggerUpdate() = 0;
};
