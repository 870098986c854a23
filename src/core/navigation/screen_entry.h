#pragma once

#include <QString>
#include <QVariantMap>

/// How an entry is shown: as a page of the stack, or over it (an overlay is a
/// screen over the whole window that draws its own frame).
enum class ScreenPresentation { Page, FullScreenPage, Dialog, Sheet, LoadingIndicator, Overlay };

/// One screen on the navigation stack: its registered name and arguments,
/// and for an entry shown over the stack, what its frame looks like (the
/// keys the views read: see Navigator).
struct ScreenEntry
{
    quint64 id = 0;
    QString name;
    QVariantMap arguments;
    ScreenPresentation presentation = ScreenPresentation::Page;
    QVariantMap frame;

    bool operator==(const ScreenEntry &) const = default;
};
