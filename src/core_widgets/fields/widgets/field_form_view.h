#pragma once

#include "core_widgets/fields/skeletons/main_fields_interface.h"
#include "core_widgets/fields/widgets/field_row.h"
#include "core_widgets/fields/widgets/field_rows_model.h"
#include "core_widgets/fields/widgets/field_view_services.h"
#include "core_widgets/seach_bottom_sheet/base_search_bottom_sheet.h"
#include "core_widgets/seach_bottom_sheet/multi_box_search_bottom_sheet.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class FieldRow;

/// The column of field views of one form: one view per model, chosen by the
/// model's kind, and the picker sheet a field has open.
class FieldFormView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the form screen")
    Q_PROPERTY(FieldRowsModel *fields READ fieldRows CONSTANT)
    Q_PROPERTY(BaseSearchBottomSheet *sheet READ sheet NOTIFY sheetChanged)
    Q_PROPERTY(MultiBoxSearchBottomSheet *multiSheet READ multiSheet NOTIFY sheetChanged)
    /// A desktop or tablet layout: the sheets open as dialogs.
    Q_PROPERTY(bool wideLayout READ wideLayout CONSTANT)

public:
    /// `services.openSheet` is the form view's own.
    FieldFormView(FieldViewServices services, QObject *parent = nullptr);
    ~FieldFormView() override;

    QList<QObject *> fields() const;
    /// The fields for QML: their rows, the first slice at once and the rest on later turns.
    FieldRowsModel *fieldRows() const { return m_rows; }
    BaseSearchBottomSheet *sheet() const { return m_sheet; }
    MultiBoxSearchBottomSheet *multiSheet() const { return m_multiSheet; }
    bool wideLayout() const { return m_services.wideLayout; }

    /// Draws these models, in this order; their positions are the indexes reported to the form.
    /// A long form gets its rows kRowsPerSlice at a time, one slice on each turn of the event
    /// loop, so that its views are made without freezing the window; the rows of the form it
    /// replaces are freed at the same pace.
    void show(const FieldModels &models);
    static constexpr int kRowsPerSlice = 40;
    /// Before the form is sent: every rich-text field takes what its editor holds unsaved.
    void commitEditors();
    /// The view that fits a model's kind.
    static FieldRow *rowFor(const FieldModelPtr &model, int index, FieldViewServices &services, QObject *parent);

Q_SIGNALS:
    void sheetChanged();

private:
    void open(FieldSheet sheet, bool multi);
    /// A field changed: the fields that read others' values look again.
    void fieldReported();
    void closeSheets();
    /// The rows of the next slice of the models being shown.
    QList<FieldRow *> nextRows();
    void appendSlice(quint64 showing);
    /// Frees a slice of these rows now and the rest on later turns.
    void release(QList<FieldRow *> rows);

    FieldViewServices m_services;
    FieldRowsModel *m_rows;
    FieldModels m_shown;
    std::size_t m_next = 0;
    /// Counts the calls of show(): the slices of an earlier one stop.
    quint64 m_showing = 0;
    BaseSearchBottomSheet *m_sheet = nullptr;
    MultiBoxSearchBottomSheet *m_multiSheet = nullptr;
};
