#pragma once

#include <functional>

/// The ways into the feedback page that the device itself gives: whether it
/// reports shakes, and the flow a shake starts. The running app registers it
/// once it is made; screens that find none take the device as one that shakes.
struct DeviceFeedback
{
    std::function<bool()> canShake;
    std::function<void()> open;
};
