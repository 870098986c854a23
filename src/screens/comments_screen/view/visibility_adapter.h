#pragma once

#include "core_widgets/rich_text/editor/visibility_choices.h"
#include "screens/comments_screen/bloc/visibility_state.h"

#include <QQmlParserStatus>

class VisibilityBloc;
struct CommentsScreenServices;

/// The composer's list of visibilities over the app-wide roles component: "Loading",
/// "Failed" or "Loaded" with the entries; every opening fetches the roles again.
class VisibilityAdapter : public VisibilityChoices, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString issueKey READ issueKey WRITE setIssueKey NOTIFY issueKeyChanged)
public:
    explicit VisibilityAdapter(QObject *parent = nullptr);
    /// Made outside QML (a rich-text field's composer): the services and the issue given.
    VisibilityAdapter(CommentsScreenServices &services, QString issueKey, QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

    QString issueKey() const { return m_issueKey; }
    void setIssueKey(const QString &key);

    static StateView viewOf(const comments::VisibilityState &state, const CommentsScreenServices &services);

    /// The list opens: the roles of the issue's project are fetched.
    void load() override;

Q_SIGNALS:
    void issueKeyChanged();

private:
    void start(CommentsScreenServices &services);

    CommentsScreenServices *m_services = nullptr;
    QString m_issueKey;
};
