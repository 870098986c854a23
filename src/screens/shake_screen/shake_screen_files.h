#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

/// The files the shake screen makes, all in the app's cache folder and each
/// made anew, never over an existing one.
namespace shake_screen_files {

/// Writes the edited picture as the first free of "image0.jpg", "image1.jpg",
/// ...; its path, or empty when it could not be written.
QString writeEdit(const QString &folder, const QByteArray &jpeg);

/// Writes a shared code as "screenshot", the local time in ISO 8601 and
/// ".png" (with "-1", "-2", ... when that name is taken); empty on failure.
QString writeSharedCode(const QString &folder, const QDateTime &time, const QByteArray &png);

/// A copy of the screenshot for the mail to carry, so that closing the
/// screen never removes a file the mail has not read; empty on failure.
QString copyForMail(const QString &folder, const QString &screenshot);

} // namespace shake_screen_files
