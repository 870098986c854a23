#pragma once

#include <QString>

/// Reports an error that was caught and handled, for the maker to see.
class CrashReporter
{
public:
    virtual ~CrashReporter() = default;
    virtual void recordError(const QString &reason) = 0;
};

/// Linux has no crash-reporting service: the error goes to the developer log.
class LoggingCrashReporter final : public CrashReporter
{
public:
    void recordError(const QString &reason) override;
};
