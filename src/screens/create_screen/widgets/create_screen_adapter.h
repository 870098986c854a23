#pragma once

#include "core/bloc/bloc_base.h"
#include "core/bloc_adapter/bloc_adapter.h"
#include "screens/create_screen/bloc/create_screen_state.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariantList>

#include <memory>
#include <vector>

class CreateScreenBloc;
class FieldFormView;
struct CreateScreenServices;

/// The create screen over its create component: starts a form whenever the
/// component is back at its start, draws the selectors and the form's fields
/// as pages (one per tab with two or more tabs, the selectors on the first)
/// and sends what the person does. The component hears the field views while
/// the screen is shown.
class CreateScreenAdapter : public BlocAdapter, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QVariantList attachments MEMBER m_attachments NOTIFY inputsChanged)
    Q_PROPERTY(QString selectedProjectId MEMBER m_selectedProjectId NOTIFY inputsChanged)
    Q_PROPERTY(QString selectedIssueTypeId MEMBER m_selectedIssueTypeId NOTIFY inputsChanged)
    Q_PROPERTY(QString linkedIssueKey MEMBER m_linkedIssueKey NOTIFY inputsChanged)
    Q_PROPERTY(bool isSubTask MEMBER m_isSubTask NOTIFY inputsChanged)
    Q_PROPERTY(QString subTaskIssueKey MEMBER m_subTaskIssueKey NOTIFY inputsChanged)
    Q_PROPERTY(QString subTaskIssueId MEMBER m_subTaskIssueId NOTIFY inputsChanged)
    Q_PROPERTY(QString subTaskProjectId MEMBER m_subTaskProjectId NOTIFY inputsChanged)
    /// The form's pages: FieldFormViews, the first with the selectors on top.
    Q_PROPERTY(QVariantList pages READ pages NOTIFY changed)
    /// The tab labels, with two or more tabs; empty otherwise.
    Q_PROPERTY(QVariantList tabs READ tabs NOTIFY changed)
    Q_PROPERTY(bool showStackLoader READ showStackLoader NOTIFY changed)
    Q_PROPERTY(bool showLinearProgress READ showLinearProgress NOTIFY changed)
    /// The request-mode switch is offered: a Cloud service-desk project with a chosen request type.
    Q_PROPERTY(bool requestSwitchShown READ requestSwitchShown NOTIFY changed)
    Q_PROPERTY(bool useRequestTypeFields READ useRequestTypeFields NOTIFY changed)
    /// The screen has a way back: a pushed page, or the home shell's create dialog.
    Q_PROPERTY(bool hasBack READ hasBack NOTIFY inputsChanged)
public:
    explicit CreateScreenAdapter(QObject *parent = nullptr);
    explicit CreateScreenAdapter(CreateScreenServices &services, QObject *parent = nullptr);
    ~CreateScreenAdapter() override;

    void classBegin() override {}
    void componentComplete() override;
    void start();

    QVariantList pages() const { return m_pageList; }
    QVariantList tabs() const { return m_tabList; }
    bool showStackLoader() const;
    bool showLinearProgress() const;
    bool requestSwitchShown() const;
    bool useRequestTypeFields() const;
    bool hasBack() const;
    /// A page pushed for a card or a share (a sub-task, a linked issue, a given
    /// project, handed-over files) has a component of its own; the home shell's
    /// create page and dialog share the app-wide one.
    bool ownsComponent() const;

    /// The "Retry" of an error: the form starts again.
    Q_INVOKABLE void retry();
    /// Pull to refresh: back to the start, which starts a new form.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void create();
    Q_INVOKABLE void setUseRequestTypeFields(bool on);
    Q_INVOKABLE void retryUploads();

Q_SIGNALS:
    void inputsChanged();

private:
    StateView viewOf(const CreateScreenState &state) const;
    void react();
    void sendStart();
    /// Draws the loaded state's models again when they are other models than shown.
    void showForm(const CreateScreenLoaded &loaded);
    /// A linked issue's form on tabs none of which lists the link field: that field's
    /// model, shown once on the first tab; none otherwise.
    static FieldModelPtr unlistedLinkRow(const CreateScreenLoaded &loaded, const QString &linkedIssueKey);
    /// Lets the shown pages go: they are deleted once QML has dropped their views.
    void retirePages();

    CreateScreenServices *m_services = nullptr;
    /// The page's own component, when it has one; it is closed with the page.
    BlocPtr<CreateScreenBloc> m_own;
    /// The component shown: the own one or the app-wide one, which may go before the page at the app's end.
    QPointer<CreateScreenBloc> m_bloc;
    QVariantList m_attachments;
    QString m_selectedProjectId;
    QString m_selectedIssueTypeId;
    QString m_linkedIssueKey;
    bool m_isSubTask = false;
    QString m_subTaskIssueKey;
    QString m_subTaskIssueId;
    QString m_subTaskProjectId;
    std::vector<std::unique_ptr<FieldFormView>> m_pages;
    QVariantList m_pageList;
    QVariantList m_tabList;
    FieldModels m_shown;
    bool m_attached = false;
    bool m_inDialog = false;
};
