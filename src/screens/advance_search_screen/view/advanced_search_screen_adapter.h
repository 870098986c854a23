#pragma once

#include "core/bloc_adapter/bloc_adapter.h"
#include "core_widgets/fields/widgets/field_form_view.h"
#include "screens/advance_search_screen/bloc/advance_search_bloc.h"
#include "screens/advance_search_screen/view/natural_language_tab.h"
#include "screens/advance_search_screen/view/search_layout.h"

#include <QHash>
#include <QQmlParserStatus>
#include <QVariantList>

struct AdvanceSearchScreenServices;

/// The advanced search screen over its component: the builder tab's form,
/// the layout by width, the tabs' texts, the Search button and the result
/// beside the form. The screen the share screen pushes (with "attachments")
/// has a component of its own; the home shell's page uses the app-wide one.
///
/// Kinds: the component's state names ("AdvanceSearchInitial",
/// "LoadAdvancedSearchData", "AdvancedSearchDataLoaded",
/// "ErrorLoadAdvancedSearchData", "LoadingSearchIssue"). Data: "searching";
/// "result" (identity, source, properties of the result pane, empty for
/// none); "missing" (the names of the builder's fields that failed to load,
/// shown as "N/A" rows in their places); "hasExtraFields"; "firstExtraField" (the id
/// of the extra fields' first row, where their link goes); "canAddField" (the
/// site's fields are known).
class AdvancedSearchScreenAdapter : public BlocAdapter, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    /// The shared files' paths; empty from the home shell.
    Q_PROPERTY(QVariantList attachments MEMBER m_attachments NOTIFY inputsChanged)
    Q_PROPERTY(FieldFormView *form READ form NOTIFY formChanged)
    /// The single-select search sheet open over the builder: a select field's
    /// list, or the fields "Add another field" offers; none while closed.
    Q_PROPERTY(BaseSearchBottomSheet *sheet READ sheet NOTIFY sheetChanged)
    Q_PROPERTY(bool isDesktopLarge READ isDesktopLarge NOTIFY layoutChanged)
    Q_PROPERTY(double startShare READ startShare NOTIFY layoutChanged)
    /// The JQL tab's text: the builder's JQL when that tab was last shown.
    Q_PROPERTY(QString jqlText READ jqlText NOTIFY jqlTextChanged)
    /// The fields "Add another field" offers now, by display name.
    Q_PROPERTY(QStringList candidates READ candidates NOTIFY candidatesChanged)
    /// The direction the component sorts by, "ASC" or "DESC".
    Q_PROPERTY(QString sortOrder READ sortOrder NOTIFY sortOrderChanged)
    /// The natural-language tab's state while it is shown.
    Q_PROPERTY(NaturalLanguageTab *naturalLanguage READ naturalLanguage NOTIFY formChanged)

public:
    explicit AdvancedSearchScreenAdapter(QObject *parent = nullptr);
    /// For tests: the services given, `start` called by the test.
    AdvancedSearchScreenAdapter(AdvanceSearchScreenServices &services, QObject *parent = nullptr);
    ~AdvancedSearchScreenAdapter() override;

    void classBegin() override {}
    void componentComplete() override;
    void start();

    FieldFormView *form() const { return m_form; }
    BaseSearchBottomSheet *sheet() const { return m_sheet; }
    bool isDesktopLarge() const { return m_panes.isDesktopLarge; }
    double startShare() const { return m_panes.startShare; }
    QString jqlText() const { return m_jqlText; }
    QStringList candidates() const;
    QString sortOrder() const { return m_bloc ? m_bloc->sortOrder() : QStringLiteral("ASC"); }
    NaturalLanguageTab *naturalLanguage() const { return m_naturalLanguage; }
    AdvanceSearchBloc &bloc() const { return *m_bloc; }

    /// The screen's width at each layout.
    Q_INVOKABLE void setWidth(double width);
    /// A tab became the selected one.
    Q_INVOKABLE void tabShown(int index);
    Q_INVOKABLE void search(int tab, const QString &naturalLanguageText, const QString &jqlText);
    /// Pull to refresh on the builder.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void removeSavedFields();
    Q_INVOKABLE void chooseSortOrder(const QString &order);
    /// "Add another field": logs, and opens the sheet of the fields offered
    /// when there is one (it tells whether it opened).
    Q_INVOKABLE bool addFieldTapped();
    /// Closes the open sheet without a pick.
    Q_INVOKABLE void closeSheet();

Q_SIGNALS:
    void inputsChanged();
    void formChanged();
    void layoutChanged();
    void jqlTextChanged();
    void candidatesChanged();
    void sortOrderChanged();
    void sheetChanged();

private:
    StateView viewOf(const AdvanceSearchState &state);
    QList<model::advanced_search::VisibleFieldNames> offered() const;
    void addField(const model::advanced_search::VisibleFieldNames &field);
    void showForm(const AdvancedSearchData &data);
    void setJqlText(const QString &text);
    void openSheet(ArraySearchBottomSheetParams params);
    /// The placeholder row of a builder field that failed to load.
    FieldModelPtr missingRow(const QString &name, const QString &labelKey, const QString &label);

    AdvanceSearchScreenServices *m_services = nullptr;
    BlocPtr<AdvanceSearchBloc> m_ownBloc;
    AdvanceSearchBloc *m_bloc = nullptr;
    FieldFormView *m_form = nullptr;
    QVariantList m_attachments;
    SearchLayout::Panes m_panes;
    QString m_jqlText;
    NaturalLanguageTab *m_naturalLanguage = nullptr;
    BaseSearchBottomSheet *m_sheet = nullptr;
    /// The placeholder rows by field name, kept so that the form keeps their views.
    QHash<QString, FieldModelPtr> m_missingRows;
    FieldModels m_shownFields;
};
