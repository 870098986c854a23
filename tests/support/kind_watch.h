#pragma once

#include "core/bloc_adapter/bloc_adapter.h"

#include <QObject>
#include <QString>

namespace testing_support {

/// Notes whether an adapter showed a kind after the watch began, however briefly: a wait that
/// polls kind() can miss a state that a fast answer ends between two polls.
class KindWatch
{
public:
    KindWatch(BlocAdapter &adapter, QString kind)
        : m_kind(std::move(kind))
        , m_connection(QObject::connect(&adapter, &BlocAdapter::changed, [this, &adapter] {
            m_seen = m_seen || adapter.kind() == m_kind;
        }))
    {
    }
    ~KindWatch() { QObject::disconnect(m_connection); }
    KindWatch(const KindWatch &) = delete;
    KindWatch &operator=(const KindWatch &) = delete;

    bool seen() const { return m_seen; }

private:
    QString m_kind;
    bool m_seen = false;
    QMetaObject::Connection m_connection;
};

} // namespace testing_support
