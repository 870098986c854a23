#pragma once

#include <QString>

#include <functional>

class Clock;
class FileOpener;
class SharedPreferenceWrapper;
class Toasts;

/// What the add-event page reaches: the desktop has no calendar service, so the event is a
/// calendar file in the app's folder that the desktop's calendar opens.
struct AddEventServices
{
    Toasts &toasts;
    FileOpener &files;
    SharedPreferenceWrapper &preferences;
    const Clock &clock;
    /// A translation with its English fallback.
    std::function<QString(const QString &key, const QString &english)> text;
    /// Logs that the page was shown.
    std::function<void()> logPageShown;
    /// Where the event files go.
    QString folder;
};
