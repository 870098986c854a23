#pragma once

#include <QCoroTask>

/// The push and crash-reporting back end's app object. Phones initialise it
/// from the platform app's configuration file; the desktop has none.
class FirebaseApp
{
public:
    virtual ~FirebaseApp() = default;
    virtual QCoro::Task<> initializeApp() = 0;
    /// Crash collection; fire and forget.
    virtual void setCrashCollectionEnabled(bool enabled) = 0;
};

/// Linux has no such service: both calls complete at once and do nothing.
class DesktopFirebaseApp final : public FirebaseApp
{
public:
    QCoro::Task<> initializeApp() override;
    void setCrashCollectionEnabled(bool enabled) override;
};
