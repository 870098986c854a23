#pragma once

#include <QByteArray>
#include <QColor>
#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>

class Clock;
class Navigator;

/// What the shake screen works with, from the app: one per service scope,
/// where its controller finds it.
struct ShakeScreenServices
{
    Navigator &navigator;
    const Clock &clock;
    /// The text of a key in the current language, else the fallback given.
    std::function<QString(const QString &key, const QString &fallback)> translate;
    /// The app runs right to left (Arabic).
    std::function<bool()> isRightToLeft;
    /// The app's own cache folder: edits and shared codes are made there only.
    std::function<QString()> cacheDirectory;
    /// The image editor over the picture's bytes: the edit as JPEG, or none when left.
    std::function<QCoro::Task<std::optional<QByteArray>>(QByteArray)> editImage;
    /// The support mail with the screenshot attached.
    std::function<QCoro::Task<>(QString screenshot)> sendFeedback;
    /// The system's share sheet with one file.
    std::function<void(const QString &path)> shareFile;
    /// The colour the code is drawn in.
    std::function<QColor()> codeColor;
};
