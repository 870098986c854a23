#include "core_widgets/rich_text/own_files.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

/// The file a path or file: URL names, after its links; empty for no absolute local path.
QString realPathOf(const QString &source)
{
    const QUrl url(source);
    const QString path = url.isLocalFile() ? url.toLocalFile() : source;
    if (!QDir::isAbsolutePath(path))
        return {};
    const QFileInfo file(path);
    return file.exists() ? file.canonicalFilePath() : QDir::cleanPath(path);
}

} // namespace

void OwnFiles::keep(const QString &path)
{
    const QString real = realPathOf(path);
    if (!real.isEmpty())
        m_paths.insert(real);
}

bool OwnFiles::holds(const QString &source) const
{
    const QString real = realPathOf(source);
    return !real.isEmpty() && m_paths.contains(real);
}
