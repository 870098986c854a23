#pragma once

#include <QString>

#include <functional>

class AttachmentSheetOpener;
class CannedBloc;
class Clock;
class Navigator;

/// What the composer's attachment, canned-response and device-details buttons work with.
struct ComposerToolServices
{
    std::function<CannedBloc &()> canned;
    AttachmentSheetOpener &sheets;
    Navigator &navigator;
    /// Names new tables read from a canned response.
    Clock &clock;
    /// The device text of a comment: the system, its version, the model and the window's size.
    std::function<QString()> deviceSpecs;
    /// The signed-in account, for reading a response's HTML and for what a failure says.
    std::function<bool()> isCloud;
    std::function<QString()> baseUrl;
    std::function<QString(const QString &key, const QString &english)> text;
};
