#pragma once

#include "model/project_picker/project_meta_data.h"
#include "model/screen_order/screen_field_order_response.h"

#include <QFuture>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <memory>
#include <optional>

/// The project groups of a site's quick-create form ("Recent Projects",
/// "All Projects", ...), read from the form's first field group.
namespace QuickCreateGroups {

struct Group
{
    QString label;
    QStringList projectIds;
    bool operator==(const Group &) const = default;
};

struct Reading
{
    /// The project field's label as the form spells it.
    std::optional<QString> projectLabel;
    /// None when the form has no readable suggestions; the list then stays as it is.
    std::optional<QList<Group>> groups;
    bool operator==(const Reading &) const = default;
};

Reading read(const QString &editHtml);

/// The projects in group order, each under its group's heading; a project in
/// two groups is listed twice, one no group names is left out.
QList<model::project_picker::ProjectMetaData> grouped(const QList<model::project_picker::ProjectMetaData> &projects,
                                                      const QList<Group> &groups);

/// The plain text of the first "description" element of a field's edit HTML,
/// of its first paragraph when it has one; none without such an element.
std::optional<QString> descriptionOf(const QString &editHtml);

/// The description of each field of the order by its id: of the field's first
/// entry whose edit HTML has one.
QHash<QString, QString> descriptionsOf(const model::screen_order::ScreenFieldOrderResponse &order);

/// What descriptionOf gave for each edit HTML of an earlier read: a form opened again reads only
/// the HTML that changed since.
using DescriptionMemo = QHash<QString, std::optional<QString>>;

/// The same read in parts of `perPart` entries, by `readers` jobs started on `workers` (none: only
/// readRest reads), each taking the next part until none is left. A caller that needs the result
/// calls readRest first: the parts no worker has taken yet are read on its own thread, so a busy
/// pool does not leave it waiting idle. An HTML that `known` holds is not read again.
class DescriptionReads
{
public:
    /// Orders of more entries are not remembered: their HTML would stay in memory.
    static constexpr qsizetype kMemoEntries = 1000;

    DescriptionReads(const model::screen_order::ScreenFieldOrderResponse &order, qsizetype perPart,
                     QThreadPool *workers = QThreadPool::globalInstance(), qsizetype readers = 2,
                     std::shared_ptr<const DescriptionMemo> known = {});

    /// Reads on this thread every part that no reader has taken.
    void readRest();
    /// Whole once every part is read.
    QFuture<QHash<QString, QString>> result() const;
    /// Once the result is whole: this order's HTML with what each gave, for the next read; none
    /// for an order of more than kMemoEntries entries.
    std::shared_ptr<const DescriptionMemo> memo() const;

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
};

} // namespace QuickCreateGroups
