#pragma once

#include <QByteArray>

/// Sets the web engine up; before the application object exists.
namespace WebEngineStart {

/// The Chromium switches for the web engine: `existing` as the user gave
/// them, and "--no-sandbox" added when the process runs as root, where
/// Chromium's sandbox refuses to start and would end the whole app.
QByteArray chromiumFlags(const QByteArray &existing, bool runsAsRoot);

/// Passes the switches on to the engine (warning when the sandbox is off)
/// and starts it.
void initialize();

} // namespace WebEngineStart
