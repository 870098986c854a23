#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

/// Sets the web engine up; before the application object exists.
namespace WebEngineStart {

/// The Chromium switches for the web engine: `existing` as the user gave
/// them, and "--no-sandbox" added when the process runs as root, where
/// Chromium's sandbox refuses to start and would end the whole app.
QByteArray chromiumFlags(const QByteArray &existing, bool runsAsRoot);

/// Where the engine looks for the helper program its pages run in: only
/// `givenPath` when it is set (the engine's own variable), else Qt's folder of
/// helper programs, then the app's folder.
QStringList helperProgramCandidates(const QString &givenPath, const QString &qtHelpers, const QString &appFolder);
/// The first candidate that is an executable file, or the empty text.
QString helperProgram(const QStringList &candidates);

/// Whether this installation can show web pages. Without the helper program
/// the engine ends the whole app as soon as a page or profile is made, so
/// nothing may make one then; a false answer is logged with where it looked.
bool pagesCanBeShown();

/// Passes the switches on to the engine (warning when the sandbox is off)
/// and starts it.
void initialize();

} // namespace WebEngineStart
