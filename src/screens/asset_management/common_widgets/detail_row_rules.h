#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/// How an object's attachments field lays its tiles out: at most nine, the ninth an overflow
/// tile from ten on; wrapped 130 square on a large screen, else three columns in a box whose
/// height follows the rows.
struct AttachmentLayout
{
    int tiles = 0;
    /// "n +" on the overflow tile; empty without one.
    QString overflow;
    qreal boxHeight = 0;
    bool wrap = false;
    bool operator==(const AttachmentLayout &) const = default;
};

namespace detail_row_rules {

AttachmentLayout attachmentLayout(int count, bool largeScreen);
/// The add action works only on an Assets object's entry with its details component.
bool canAdd(bool isAsset, bool hasDetails);
/// A status name that never breaks between its words.
QString lozengeText(const QString &statusName);
/// An issue type's icon at its largest size.
QString typeIconUrl(const QString &url);

} // namespace detail_row_rules

/// The rules above for the views of the details rows.
class DetailRowRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;

    /// "tiles", "overflow", "boxHeight", "wrap".
    Q_INVOKABLE QVariantMap layoutOf(int count, bool largeScreen) const;
    Q_INVOKABLE bool canAdd(bool isAsset, bool hasDetails) const { return detail_row_rules::canAdd(isAsset, hasDetails); }
    Q_INVOKABLE QString lozengeText(const QString &name) const { return detail_row_rules::lozengeText(name); }
    Q_INVOKABLE QString typeIconUrl(const QString &url) const { return detail_row_rules::typeIconUrl(url); }
};
