#pragma once

#include "core/bloc/bloc.h"
#include "network/extensions/attachments/issue_links_api_calls.h"
#include "network/extensions/comments/comments_api_calls.h"
#include "screens/issue_link_screen/issue_link_event.h"
#include "screens/issue_link_screen/issue_link_state.h"

class ApiService;

/// Links one issue to the picked issues by one link type of the site, and
/// adds a comment to it in the same step; a new one for each opening of the
/// link-issue screen. Every loaded state is sent after the initial one, so
/// each reaches the screen.
class IssueLinkBloc : public Bloc<IssueLinkEvent, IssueLinkState>
{
public:
    static inline const QString fillAllRequiredField = QStringLiteral("fillAllRequiredField");
    static inline const QString success = QStringLiteral("success");
    /// Some of the picked issues were not linked; their chips say which.
    static inline const QString partlyLinked = QStringLiteral("partlyLinked");

    explicit IssueLinkBloc(ApiService &api);

    const QString &issueKey() const { return m_issueKey; }

protected:
    ~IssueLinkBloc() override = default;

    QCoro::Task<> onEvent(IssueLinkEvent event) override;

private:
    QCoro::Task<> load(QString issueKey);
    QCoro::Task<> link(std::shared_ptr<const MarkdownFieldModel> comment);
    QCoro::Task<> addComment(const MarkdownFieldModel &comment);
    void showLoaded(std::optional<QString> message = std::nullopt, bool linking = false);

    IssueLinksApiCalls m_links;
    CommentsApiCalls m_comments;
    QString m_issueKey;
    QList<model::IssuePickerTicket> m_picked;
    QList<model::IssueLinkType> m_entries;
};
