/*
 * Emits attached() for a list with files in it, nothing for an empty one.
 */
#include "core_widgets/attachments/attached_files.h"

void AttachedFiles::tell(const QString &issueKey, const QStringList &files)
{
    if (!files.isEmpty())
        Q_EMIT attached(issueKey, files);
}
