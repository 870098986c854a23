#pragma once

#include "../issues_list_screen/issue_list_site.h"

#include "app/analytics/analytics_manager.h"
#include "core/bloc/bloc_base.h"
#include "core/navigation/toasts.h"
#include "local_data/records/user.h"
#include "screens/comments_screen/bloc/comments_services.h"
#include "support/manual_clock.h"
#include "support/fake_jira/seed_data.h"
#include "support/recording_analytics.h"

#include <QPointer>

#include <functional>
#include <vector>

/// The demo user signed in to a seeded fake Jira of the test's deployment, with what the
/// comment components reach: toasts and analytics that record, and a manual clock.
class CommentsSite : public IssueListSite
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// The services of a comments component over the site.
    CommentsServices services();
    /// Keeps a component to close at the end, after which its services go.
    template<typename B>
    B &keep(BlocPtr<B> bloc)
    {
        B &kept = *bloc;
        m_closing.push_back([owned = std::shared_ptr<B>(std::move(bloc))]() mutable {
            QPointer<QObject> watched(owned.get());
            owned.reset();
            return watched;
        });
        return kept;
    }
    /// The parsed bodies of the requests with this method to the path.
    std::vector<boost::json::value> bodiesTo(const QByteArray &method, const QString &path) const;
    int countOf(const QByteArray &method, const QString &path) const;
    /// Holds the answers of the matching requests until the hold is released.
    std::shared_ptr<fake_jira::AnswerHold> hold(const QByteArray &method, const QString &pattern, int times = 1);

    std::optional<User> user;
    ManualClock clock;
    Toasts toasts{clock, nullptr};
    RecordingAnalytics recorder;
    AnalyticsManager analytics;

private:
    std::vector<std::function<QPointer<QObject>()>> m_closing;
};
