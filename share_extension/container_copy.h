#pragma once

#include "platform/share_handoff/shared_media_type.h"

#include <QString>

#include <optional>

/// One file on its way into the container. `begin` checks the source (a regular
/// file only) and takes a fresh sanitised name for it, mode 0600, in the order of
/// the calls; `finish` streams the bytes, and may run on another thread. Nothing is
/// held open in between, so a share of many files needs no more descriptors than a
/// few. A line on stderr tells each failure; nothing half-written stays.
class ContainerCopy
{
public:
    static std::optional<ContainerCopy> begin(const QString &source, SharedMediaType kind, const QString &container);

    ContainerCopy(ContainerCopy &&other) noexcept;
    ContainerCopy &operator=(ContainerCopy &&) = delete;
    ~ContainerCopy();

    /// False, with the copy removed, when the bytes did not all arrive.
    bool finish();
    const QString &destination() const { return m_destination; }

private:
    ContainerCopy(QString source, QString destination);

    QString m_source;
    QString m_destination;
    /// The name is taken and no bytes have settled in it yet.
    bool m_pending = true;
};
