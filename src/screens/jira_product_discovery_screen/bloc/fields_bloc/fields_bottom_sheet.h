#pragma once

#include "screens/jira_product_discovery_screen/bloc/utilities_bloc/jpd_sheet_controller.h"

#include "model/jira_product_discovery/jira_product_discovery_field.h"

#include <QVariantList>

/// The fields sheet: the fields the view shows on its cards, in order (the first stays first),
/// and the project's other fields. A switch or a drag goes into the component at once: its view
/// and project field lists, the view's field entries and the cards, then the view is evaluated.
class FieldsBottomSheet : public JpdSheetController
{
    Q_OBJECT
    QML_ELEMENT
    /// The shown view fields: { key, name, icon, label, selected, comingSoon, locked (the view's
    /// first field: always on, and its switch does nothing) }.
    Q_PROPERTY(QVariantList viewRows READ viewRows NOTIFY changed)
    /// The shown available fields: { key, name, icon, label, selected, comingSoon }.
    Q_PROPERTY(QVariantList availableRows READ availableRows NOTIFY changed)
public:
    using FieldPtr = model::jpd_fields::FieldPtr;
    using JpdSheetController::JpdSheetController;

    /// A formula field that is none of the counts: listed dimmed, and not added from here.
    static bool comingSoon(const model::jpd_fields::JiraProductDiscoveryField &field);
    /// Moves the view field of shown row `from` to the place of shown row `to` (counted before it
    /// is taken out); rows are found in the view list by key. Row 0 neither moves nor is displaced.
    /// The shown list becomes the view list narrowed by the search.
    static void onReorderMethod(int from, int to, QList<FieldPtr> &viewList, QList<FieldPtr> &shownViewList,
                                const QString &search);
    /// Switched-off view fields go to the front of `available`, switched-on available ones to the
    /// end of `viewList`; then the component's lists, the view's entries and the cards follow, and
    /// the view is evaluated. The project's fields keep every field: the view's first, then the
    /// others in their order.
    static void updateFields(JiraProductDiscoveryBloc &component, QList<FieldPtr> &available, QList<FieldPtr> &viewList);

    QVariantList viewRows() const;
    QVariantList availableRows() const;

    Q_INVOKABLE void toggleView(int row);
    Q_INVOKABLE void toggleAvailable(int row);
    /// A drag of a view row by its handle, from shown row to shown row.
    Q_INVOKABLE void move(int from, int to);

protected:
    void open() override;
    void searched() override;

private:
    QVariantMap row(const FieldPtr &field) const;
    bool locked(const FieldPtr &field) const;
    void apply();

    QList<FieldPtr> m_available;
    QList<FieldPtr> m_shownView;
    QList<FieldPtr> m_shownAvailable;
};
