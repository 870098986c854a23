#pragma once

#include "core/bloc_adapter/bloc_adapter.h"
#include "core_widgets/fields/widgets/field_form_view.h"
#include "model/issues_details_response.h"
#include "screens/edit_screen/bloc/edit_screen_state.h"

#include <QQmlParserStatus>

class EditScreenBloc;
struct EditScreenServices;

/// The edit screen over the app-wide EditScreenBloc: starts the edit, draws
/// the form (one list per tab when the quick-edit form has two or more),
/// saves, asks before discarding, and closes with {"result": "save"}.
class EditScreenAdapter : public BlocAdapter, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString issueKey MEMBER m_issueKey NOTIFY inputsChanged)
    Q_PROPERTY(QString issueTypeId MEMBER m_issueTypeId NOTIFY inputsChanged)
    Q_PROPERTY(QString projectId MEMBER m_projectId NOTIFY inputsChanged)
    /// The issue as its opener read it (a std::shared_ptr<const model::IssuesDetailsResponse>): the
    /// first load builds the form from it instead of reading the issue again.
    Q_PROPERTY(QVariant issueDetails MEMBER m_issueDetails NOTIFY inputsChanged)
    Q_PROPERTY(QVariantList forms READ forms NOTIFY formsChanged)
    Q_PROPERTY(QVariantList tabs READ tabs NOTIFY formsChanged)
    /// Stays set once the form had tabs: the app bar keeps its height.
    Q_PROPERTY(bool hadTabs READ hadTabs NOTIFY formsChanged)
public:
    explicit EditScreenAdapter(QObject *parent = nullptr);
    explicit EditScreenAdapter(EditScreenServices &services, QObject *parent = nullptr);
    ~EditScreenAdapter() override;

    void classBegin() override {}
    void componentComplete() override;
    void start();

    QVariantList forms() const;
    QVariantList tabs() const;
    bool hadTabs() const { return m_hadTabs; }

    Q_INVOKABLE void save();
    /// Pull to refresh and the error page's retry.
    Q_INVOKABLE void refresh();
    /// The back arrow: asks before the changes are dropped.
    Q_INVOKABLE void back();

Q_SIGNALS:
    void inputsChanged();
    void formsChanged();

private:
    StateView viewOf(const EditScreenState &state) const;
    void load(std::optional<model::IssuesDetailsResponse> details);
    void react(const EditScreenState &state);
    /// Takes the save's loading overlay away, when this page put it up and it is on top.
    void dismissOverlay();
    void show(const EditScreenLoaded &loaded);

    EditScreenServices *m_services = nullptr;
    EditScreenBloc *m_bloc = nullptr;
    QList<FieldFormView *> m_forms;
    QStringList m_tabLabels;
    QString m_issueKey;
    QString m_issueTypeId;
    QString m_projectId;
    QVariant m_issueDetails;
    quint64 m_shownSerial = 0;
    bool m_hadTabs = false;
    bool m_closed = false;
    bool m_overlayShown = false;
};
