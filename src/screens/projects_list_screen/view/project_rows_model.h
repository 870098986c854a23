#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// One line of the projects page: a section heading or a project.
struct ProjectRow
{
    /// Stays the same for the same project across searches.
    QString key;
    /// "heading" or "project".
    QString kind;
    /// "recent" or "others".
    QString section;
    /// The project's place in its section; -1 for a heading.
    int row = -1;
    /// A heading's text, or a project's styled title.
    QString title;
    QString lead;
    QString avatar;
    /// The SVG text of the project type's icon; empty for none.
    QString badge;
    QString projectKey;

    bool operator==(const ProjectRow &) const = default;
};

/// The projects page's lines. A new set of lines changes the model in place:
/// lines that stay keep their delegates, so that a keystroke over thousands of
/// projects removes and inserts only what changed and keeps the scroll.
class ProjectRowsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Held by the projects page's adapter")
public:
    enum Role { KindRole = Qt::UserRole + 1, SectionRole, RowRole, TitleRole, LeadRole, AvatarRole, BadgeRole, KeyRole, ProjectKeyRole };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<ProjectRow> &rows() const { return m_rows; }
    void show(const QList<ProjectRow> &rows);

private:
    const ProjectRow &rowAt(qsizetype row) const;

    // While `show` works, the model's lines are `m_rows` (the new lines so far) followed
    // by the old lines from `m_oldFrom` on: each change is one step at their meeting
    // point, and the whole change takes one pass.
    QList<ProjectRow> m_rows;
    QList<ProjectRow> m_old;
    qsizetype m_oldFrom = 0;
};
