#pragma once

#include "screens/jira_product_discovery_screen/bloc/utilities_bloc/jpd_sheet_controller.h"

#include "model/jira_product_discovery/jira_product_discovery_field.h"

#include <QVariantList>

/// The sort sheet: the view's sorters in priority order, each ascending or descending, and the
/// fields that can be added (searchable). Every tap changes the component's `sortFields` at once
/// and has the view evaluated again.
class SortBottomSheet : public JpdSheetController
{
    Q_OBJECT
    QML_ELEMENT
    /// The sorters: { key, name, icon, ascending, title ("Sort by" for the first, "then by" after) }.
    Q_PROPERTY(QVariantList sorters READ sorters NOTIFY changed)
    /// The offered fields the search keeps: { key, name, icon }.
    Q_PROPERTY(QVariantList fields READ fields NOTIFY changed)
public:
    using FieldPtr = model::jpd_fields::FieldPtr;
    using JpdSheetController::JpdSheetController;

    /// The fields offered besides the sorters, by name: no field twice, and none already a sorter.
    static QList<FieldPtr> filterFields(const QList<FieldPtr> &projectFields, const QList<FieldPtr> &sorters);

    QVariantList sorters() const;
    QVariantList fields() const;

    /// Adds shown field `index` as the last sorter, ascending; the search is emptied.
    Q_INVOKABLE void add(int index);
    /// Flips sorter `index` between ascending and descending.
    Q_INVOKABLE void flip(int index);
    Q_INVOKABLE void remove(int index);
    Q_INVOKABLE void clearAll();

protected:
    void open() override;
    void searched() override;

private:
    void offerAll();

    QList<FieldPtr> m_offered;
    QList<FieldPtr> m_shown;
};
