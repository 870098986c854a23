#pragma once

#include <QCoroTask>

/// Asks the platform which screen orientations the app may take.
class ScreenOrientation
{
public:
    virtual ~ScreenOrientation() = default;
    /// Portrait up and down, landscape left and right; completes when the
    /// platform has confirmed.
    virtual QCoro::Task<> allowAllOrientations() = 0;
};

/// Desktop windows rotate with the screen on their own: confirmed at once.
class DesktopScreenOrientation final : public ScreenOrientation
{
public:
    QCoro::Task<> allowAllOrientations() override;
};
