#pragma once

#include "model/assets/asset_object.h"
#include "model/assets/details/attributes.h"
#include "model/assets/response/asset_attachments.h"
#include "model/assets/response/connected_ticket.h"
#include "screens/asset_management/common_widgets/dynamic_issue_field.h"
#include "screens/asset_management/common_widgets/link_sub_tasks_row.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

/// The rows of an Assets object's details tab as records: what each row shows and where its
/// taps go. The tab draws them as they are.
namespace object_details {

/// A translation of `key`, or `english` when the key has none.
using Text = std::function<QString(const QString &key, const QString &english)>;

/// Where a tap on a chip or a linked row goes; nowhere by default.
struct RowTarget
{
    enum class Kind { None, Object, Issue };
    Kind kind = Kind::None;
    /// The object a reference leads to, with its type's schema id.
    model::assets::AssetObject object;
    QString schemaId;
    QString issueKey;

    bool operator==(const RowTarget &) const = default;
};

struct DetailsChip
{
    QString label;
    QString pictureUrl;
    bool showPicture = false;
    RowTarget target;

    bool operator==(const DetailsChip &) const = default;
};

/// One linked object or issue and where its tap goes.
struct LinkedRow
{
    LinkSubTasksRow row;
    RowTarget target;

    bool operator==(const LinkedRow &) const = default;
};

/// The kinds of rows.
namespace kinds {
inline const QString chips = QStringLiteral("chips");
inline const QString referenceChips = QStringLiteral("referenceChips");
inline const QString status = QStringLiteral("status");
inline const QString text = QStringLiteral("text");
/// An attribute of no kind the tab shows.
inline const QString nothing = QStringLiteral("nothing");
inline const QString linkedObjects = QStringLiteral("linkedObjects");
inline const QString linkedIssues = QStringLiteral("linkedIssues");
inline const QString attachment = QStringLiteral("attachment");
} // namespace kinds

/// What a row other than the attachments shows under its title.
struct DetailRow
{
    QList<DetailsChip> chips;
    /// The text row's value, or the status pill's text.
    QString text;
    /// The status pill's background; none: no background.
    std::optional<quint32> pillColour;
    QList<LinkedRow> outbound;
    QList<LinkedRow> inbound;
    QList<LinkedRow> issues;

    bool operator==(const DetailRow &) const = default;
};

/// One row of the details tab; its kind is one of `kinds`.
using DynamicIssueField = CommonAssetsWidgets::DynamicIssueField<DetailRow>;

/// The objects of one referring object type.
struct InboundReference
{
    QString typeId;
    QString refName;
    QString refColor;
    QList<model::assets::AssetObject> objects;

    bool operator==(const InboundReference &) const = default;
};

/// The attributes in ascending position; those without a position after the others, each
/// group in the order given.
QList<model::assets::details::Attributes> sortedByPosition(QList<model::assets::details::Attributes> attributes);
/// Whether the attribute refers to objects (no value kind of its own, a referenced type).
bool isReference(const model::assets::details::Attributes &attribute);
/// The row of one attribute.
DynamicIssueField attributeRow(const model::assets::details::Attributes &attribute);
/// The "Linked Objects" section; none when no object refers either way.
std::optional<DynamicIssueField> linkedObjectsRow(const QList<model::assets::details::Attributes> &outbound,
                                                  const QList<InboundReference> &inbound, const Text &text);
/// The "Linked Issues" section.
DynamicIssueField linkedIssuesRow(const QList<model::assets::response::ConnectedTicket> &tickets, const Text &text);
/// The attachments row of the object of `objectId`.
DynamicIssueField attachmentsRow(const QList<model::assets::response::AssetAttachments> &attachments, bool showLoader,
                                 const QString &objectId, const Text &text);
/// "FF" and six hexadecimal digits as ARGB; none for anything else.
std::optional<quint32> opaqueColour(const model::OptString &rgb);

} // namespace object_details
