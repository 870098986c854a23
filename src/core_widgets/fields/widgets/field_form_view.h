#pragma once

#include "core_widgets/fields/skeletons/main_fields_interface.h"
#include "core_widgets/fields/widgets/field_row.h"
#include "core_widgets/fields/widgets/field_view_services.h"
#include "core_widgets/seach_bottom_sheet/base_search_bottom_sheet.h"
#include "core_widgets/seach_bottom_sheet/multi_box_search_bottom_sheet.h"

#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QtQml/qqmlregistration.h>

class FieldRow;

/// The column of field views of one form: one view per model, chosen by the
/// model's kind, and the picker sheet a field has open.
class FieldFormView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the form screen")
    Q_PROPERTY(QQmlListProperty<FieldRow> fields READ fieldList NOTIFY fieldsChanged)
    Q_PROPERTY(BaseSearchBottomSheet *sheet READ sheet NOTIFY sheetChanged)
    Q_PROPERTY(MultiBoxSearchBottomSheet *multiSheet READ multiSheet NOTIFY sheetChanged)
    /// A desktop or tablet layout: the sheets open as dialogs.
    Q_PROPERTY(bool wideLayout READ wideLayout CONSTANT)

public:
    /// `services.openSheet` is the form view's own.
    FieldFormView(FieldViewServices services, QObject *parent = nullptr);
    ~FieldFormView() override;

    QList<QObject *> fields() const;
    /// The fields for QML, as a read-only list of their rows.
    QQmlListProperty<FieldRow> fieldList() { return {this, &m_rows}; }
    BaseSearchBottomSheet *sheet() const { return m_sheet; }
    MultiBoxSearchBottomSheet *multiSheet() const { return m_multiSheet; }
    bool wideLayout() const { return m_services.wideLayout; }

    /// Draws these models, in this order; their positions are the indexes reported to the form.
    void show(const FieldModels &models);
    /// Before the form is sent: every rich-text field takes what its editor holds unsaved.
    void commitEditors();
    /// The view that fits a model's kind.
    static FieldRow *rowFor(const FieldModelPtr &model, int index, FieldViewServices &services, QObject *parent);

Q_SIGNALS:
    void fieldsChanged();
    void sheetChanged();

private:
    void open(FieldSheet sheet, bool multi);
    /// A field changed: the fields that read others' values look again.
    void fieldReported();
    void closeSheets();

    FieldViewServices m_services;
    QList<FieldRow *> m_rows;
    BaseSearchBottomSheet *m_sheet = nullptr;
    MultiBoxSearchBottomSheet *m_multiSheet = nullptr;
};
