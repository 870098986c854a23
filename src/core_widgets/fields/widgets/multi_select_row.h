#pragma once

#include "core_widgets/fields/widgets/field_row.h"

#include <QVariantList>

class MultiSelectFieldModel;

/// The view of a multiple choice: the chosen items as removable chips, the
/// row tap that opens the multi-select sheet, and the sheet's clear all.
class MultiSelectRow : public FieldRow
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the form's view for each multiple choice")
    Q_PROPERTY(QVariantList chips READ chips NOTIFY changed)

public:
    MultiSelectRow(std::shared_ptr<MultiSelectFieldModel> model, int index, FieldViewServices &services,
                   QObject *parent = nullptr);

    QString kind() const override { return QStringLiteral("multi"); }
    /// One {text, iconUrl} per chosen item, in order.
    QVariantList chips() const;

    Q_INVOKABLE void tap();
    Q_INVOKABLE void removeChip(int index);
    Q_INVOKABLE void clearAll();

private:
    std::shared_ptr<MultiSelectFieldModel> m_multi;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
