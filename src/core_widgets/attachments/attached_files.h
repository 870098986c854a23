#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

/// Tells whoever waits for files (the share screen) which of them an issue now
/// holds, whichever screen sent them there.
class AttachedFiles : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    /// Files of which none went up tell nobody.
    void tell(const QString &issueKey, const QStringList &files);

Q_SIGNALS:
    void attached(const QString &issueKey, const QStringList &files);
};
