#pragma once

#include "core/bloc_adapter/bloc_adapter.h"
#include "core_widgets/fields/widgets/field_form_view.h"
#include "screens/advance_search_screen/bloc/advance_search_bloc.h"
#include "screens/advance_search_screen/view/search_layout.h"

#include <QPointer>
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
/// none); "missing" (the names of the builder's fields that failed to load);
/// "canAddField" (the site's fields are known).
class AdvancedSearchScreenAdapter : public BlocAdapter, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    /// The shared files' paths; empty from the home shell.
    Q_PROPERTY(QVariantList attachments MEMBER m_attachments NOTIFY inputsChanged)
    Q_PROPERTY(FieldFormView *form READ form NOTIFY formChanged)
    Q_PROPERTY(bool isDesktopLarge READ isDesktopLarge NOTIFY layoutChanged)
    Q_PROPERTY(double startShare READ startShare NOTIFY layoutChanged)
    /// The JQL tab's text: the builder's JQL when that tab was last shown.
    Q_PROPERTY(QString jqlText READ jqlText NOTIFY jqlTextChanged)
    /// The fields "Add another field" offers now, by display name.
    Q_PROPERTY(QStringList candidates READ candidates NOTIFY candidatesChanged)
    /// The direction the component sorts by, "ASC" or "DESC".
    Q_PROPERTY(QString sortOrder READ sortOrder NOTIFY sortOrderChanged)
    /// The AI socket's last error on Cloud; empty while there is none.
    Q_PROPERTY(QString aiError READ aiError NOTIFY aiErrorChanged)

public:
    explicit AdvancedSearchScreenAdapter(QObject *parent = nullptr);
    /// For tests: the services given, `start` called by the test.
    AdvancedSearchScreenAdapter(AdvanceSearchScreenServices &services, QObject *parent = nullptr);
    ~AdvancedSearchScreenAdapter() override;

    void classBegin() override {}
    void componentComplete() override;
    void start();

    FieldFormView *form() const { return m_form; }
    bool isDesktopLarge() const { return m_panes.isDesktopLarge; }
    double startShare() const { return m_panes.startShare; }
    QString jqlText() const { return m_jqlText; }
    QStringList candidates() const;
    QString sortOrder() const { return m_bloc ? m_bloc->sortOrder() : QStringLiteral("ASC"); }
    QString aiError() const { return m_aiError; }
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
    /// "Add another field": logs, and tells whether there is a field to offer.
    Q_INVOKABLE bool addFieldTapped();
    Q_INVOKABLE void pickField(int candidate);
    /// The natural-language tab was made: on Cloud it gets a new AI socket.
    Q_INVOKABLE void naturalLanguageShown();

Q_SIGNALS:
    void inputsChanged();
    void formChanged();
    void layoutChanged();
    void jqlTextChanged();
    void candidatesChanged();
    void sortOrderChanged();
    void aiErrorChanged();

private:
    StateView viewOf(const AdvanceSearchState &state);
    QList<model::advanced_search::VisibleFieldNames> offered() const;
    void showForm(const AdvancedSearchData &data);
    void setJqlText(const QString &text);

    AdvanceSearchScreenServices *m_services = nullptr;
    BlocPtr<AdvanceSearchBloc> m_ownBloc;
    AdvanceSearchBloc *m_bloc = nullptr;
    FieldFormView *m_form = nullptr;
    QVariantList m_attachments;
    SearchLayout::Panes m_panes;
    QString m_jqlText;
    QString m_aiError;
    QPointer<QObject> m_aiService;
    FieldModels m_shownFields;
};
