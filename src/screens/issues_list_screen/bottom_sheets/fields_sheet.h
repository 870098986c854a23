#pragma once

#include "model/instance_field.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

/// The shown-fields sheet: the list's instance fields whose name holds the
/// filter text, each with its shown-on-cards mark. A tap goes to the list at
/// once; the rows follow the list's next state.
class FieldsSheet : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the issue list screen")
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY changed)
    /// The shown rows: "name", "selected".
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
public:
    using Translate = std::function<QString(const QString &key, const QString &english)>;
    using Toggle = std::function<void(const model::InstanceField &field)>;

    FieldsSheet(Translate translate, Toggle toggle, QObject *parent = nullptr);

    /// The list's fields now.
    void setFields(const QList<model::InstanceField> &fields);

    QString filter() const { return m_filter; }
    void setFilter(const QString &filter);
    QVariantList rows() const;

    /// Shows or hides the row's field on the cards.
    Q_INVOKABLE void toggle(int row);

Q_SIGNALS:
    void changed();

private:
    QList<model::InstanceField> shown() const;

    Translate m_translate;
    Toggle m_toggle;
    QList<model::InstanceField> m_fields;
    QString m_filter;
};
