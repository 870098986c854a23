#pragma once

#include <QSet>
#include <QString>

/// The local files the editor itself wrote or attached for the document it
/// edits (pasted pictures, picked attachments, recordings). A document read
/// from a server may name any path; the editor reads only the files kept here.
class OwnFiles
{
public:
    /// Records a file as the document's own.
    void keep(const QString &path);
    /// Whether `source`, a path or a file: URL, names a kept file, links followed.
    bool holds(const QString &source) const;

private:
    QSet<QString> m_paths;
};
