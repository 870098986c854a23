#pragma once

#include "core_widgets/fields/widgets/field_row.h"

#include <QList>
#include <QQmlListProperty>

class CascadeFieldModel;
class CascadeFieldState;
class ElementConnectColumns;
class ElementConnectFieldModel;
class LinkedIssueFieldModel;
class LinkedIssueFieldState;
class MultiLevelCascadeFieldModel;
class MultiLevelCascadeState;

/// A field drawn as a column of the views of its own sub-fields: the
/// cascading selects, the levels of a multi-level cascade, or the link type
/// and issues of linked issues. The column is made anew after each change.
class GroupRow : public FieldRow
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the form's view for each field of sub-fields")
    Q_PROPERTY(QQmlListProperty<FieldRow> parts READ partList NOTIFY partsChanged)
    /// The columns of an external-data field end with a rule and a gap below them.
    Q_PROPERTY(bool divided READ divided CONSTANT)

public:
    /// A cascading select: a parent pick offers its children and clears the child.
    GroupRow(std::shared_ptr<CascadeFieldModel> model, int index, FieldViewServices &services,
             QObject *parent = nullptr);
    GroupRow(std::shared_ptr<MultiLevelCascadeFieldModel> model, int index, FieldViewServices &services,
             QObject *parent = nullptr);
    GroupRow(std::shared_ptr<LinkedIssueFieldModel> model, int index, FieldViewServices &services,
             QObject *parent = nullptr);
    /// The columns of an external-data field, each offering what agrees with those before it.
    GroupRow(std::shared_ptr<ElementConnectFieldModel> model, int index, FieldViewServices &services,
             QObject *parent = nullptr);
    ~GroupRow() override;

    QString kind() const override { return QStringLiteral("group"); }
    QList<QObject *> parts() const;
    bool divided() const { return m_columns != nullptr; }
    /// The parts for QML, as a read-only list of their rows.
    QQmlListProperty<FieldRow> partList() { return {this, &m_parts}; }
    /// The sub-field view at `position`.
    FieldRow *part(int position) const;

Q_SIGNALS:
    void partsChanged();

private:
    /// A sub-field changed: tell the form, then draw the column again.
    void subFieldChanged();
    void buildParts();

    std::function<FieldModels()> m_subModels;
    std::unique_ptr<CascadeFieldState> m_cascade;
    std::unique_ptr<MultiLevelCascadeState> m_levels;
    std::unique_ptr<ElementConnectColumns> m_columns;
    std::unique_ptr<LinkedIssueFieldState> m_links;
    QList<FieldRow *> m_parts;
};
