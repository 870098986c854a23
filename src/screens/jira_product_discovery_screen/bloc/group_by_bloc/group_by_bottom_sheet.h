#pragma once

#include "screens/jira_product_discovery_screen/bloc/utilities_bloc/jpd_sheet_controller.h"

#include "model/jira_product_discovery/jira_product_discovery_field.h"

#include <QVariantList>
#include <QVariantMap>

/// The group-by sheet: the field whose values make the view's lanes, or none, and the fields
/// able to group (searchable). A choice or its clearing goes into the component's
/// `groupByField` at once and has the view evaluated again.
class GroupByBottomSheet : public JpdSheetController
{
    Q_OBJECT
    QML_ELEMENT
    /// The chosen field: { key, name, icon }; undefined without one.
    Q_PROPERTY(QVariant chosen READ chosenRow NOTIFY changed)
    /// The shown fields: { key, name, icon }.
    Q_PROPERTY(QVariantList fields READ fields NOTIFY changed)
public:
    using FieldPtr = model::jpd_fields::FieldPtr;
    using JpdSheetController::JpdSheetController;

    /// The project fields able to group, in their order, less `leftOut`.
    static QList<FieldPtr> filterFields(const QList<FieldPtr> &projectFields, const FieldPtr &leftOut);

    /// The chosen field's row; empty without one.
    QVariantMap chosen() const;
    QVariant chosenRow() const { return m_chosen ? QVariant(chosen()) : QVariant(); }
    QVariantList fields() const;

    /// Groups by shown field `index`; the search is emptied.
    Q_INVOKABLE void choose(int index);
    /// The clear mark: no lanes; nothing without a chosen field.
    Q_INVOKABLE void clear();

protected:
    void open() override;
    void searched() override;

private:
    void offerAll();

    FieldPtr m_chosen;
    QList<FieldPtr> m_offered;
    QList<FieldPtr> m_shown;
};
