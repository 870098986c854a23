#pragma once

#include "model/instance_field.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

/// The working copy of the sort sheet: the instance fields with the chosen
/// ones first, a filter by name, choosing and turning fields, and the
/// numbered result of confirming. The list learns of it only on confirm.
class SortersSheet : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the issue list screen")
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY changed)
    /// The shown rows: "name", "chosen", "asc".
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
public:
    using Translate = std::function<QString(const QString &key, const QString &english)>;

    explicit SortersSheet(Translate translate, QObject *parent = nullptr);

    /// Starts from the list's fields; the filter is emptied.
    void reset(const QList<model::InstanceField> &fields);

    QString filter() const { return m_filter; }
    void setFilter(const QString &filter);
    QVariantList rows() const;

    /// Chooses a field (ascending) or leaves it out (its direction kept).
    Q_INVOKABLE void toggle(int row);
    /// Turns a chosen field's direction.
    Q_INVOKABLE void flip(int row);
    /// The chosen fields in the working order, numbered from 1; hidden ones count too.
    QList<model::InstanceField> confirm();

    /// Orders chosen fields before the others, keeping the order within each.
    static QList<model::InstanceField> chosenFirst(QList<model::InstanceField> fields);

Q_SIGNALS:
    void changed();

private:
    void rebuild();

    Translate m_translate;
    QList<model::InstanceField> m_fields;
    /// Indexes into m_fields of the shown rows.
    QList<qsizetype> m_shown;
    QString m_filter;
};
