#pragma once

#include "core/bloc_adapter/bloc_adapter.h"
#include "core_widgets/fields/widgets/field_form_view.h"
#include "screens/transition_screen/bloc/transition_state.h"

#include <QQmlParserStatus>

class TransitionBloc;
struct TransitionScreenServices;

/// The transition screen over the app-wide TransitionBloc: opens the
/// transition, draws the form's fields, sends the action once at a time,
/// shows the component's dialogs, and closes with {"result": 204} after the
/// transition with a toast naming any follow-up that failed.
class TransitionScreenAdapter : public BlocAdapter, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString issueId MEMBER m_issueId NOTIFY inputsChanged)
    Q_PROPERTY(QString issueKey MEMBER m_issueKey NOTIFY inputsChanged)
    Q_PROPERTY(QVariant transitionId MEMBER m_transitionId NOTIFY inputsChanged)
    /// The transition's fields (a model::field_meta::IssueTypesFieldsPtr) when the opener has them;
    /// without them the component reads the issue's transitions itself.
    Q_PROPERTY(QVariant transitionFields MEMBER m_transitionFields NOTIFY inputsChanged)
    Q_PROPERTY(bool isCommentRequired MEMBER m_isCommentRequired NOTIFY inputsChanged)
    /// The issue's project type: a service desk's comment offers the reply and the internal note.
    Q_PROPERTY(QString projectTypeKey MEMBER m_projectTypeKey NOTIFY inputsChanged)
    Q_PROPERTY(FieldFormView *form READ form NOTIFY formChanged)
public:
    explicit TransitionScreenAdapter(QObject *parent = nullptr);
    explicit TransitionScreenAdapter(TransitionScreenServices &services, QObject *parent = nullptr);
    ~TransitionScreenAdapter() override;

    void classBegin() override {}
    void componentComplete() override;
    void start();

    FieldFormView *form() const { return m_form; }

    /// The action button.
    Q_INVOKABLE void apply();
    /// The error page's retry.
    Q_INVOKABLE void retry();
    /// The back button: closes without a result.
    Q_INVOKABLE void back();

Q_SIGNALS:
    void inputsChanged();
    void formChanged();

private:
    StateView viewOf(const TransitionState &state) const;
    void react(const TransitionState &state);
    void load();

    TransitionScreenServices *m_services = nullptr;
    TransitionBloc *m_bloc = nullptr;
    FieldFormView *m_form = nullptr;
    QString m_issueId;
    QString m_issueKey;
    QVariant m_transitionId;
    QVariant m_transitionFields;
    bool m_isCommentRequired = false;
    QString m_projectTypeKey;
    quint64 m_shownSerial = 0;
    bool m_closed = false;
};
