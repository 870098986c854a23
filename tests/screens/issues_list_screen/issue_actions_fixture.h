#pragma once

#include "issue_list_site.h"

#include "app_util/transition_picker.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "network/extensions/transitions/transitions_api_calls.h"
#include "screens/issues_list_screen/bottom_sheets/assignees/assignees_bloc.h"
#include "screens/issues_list_screen/issue_card_actions.h"
#include "support/manual_clock.h"
#include "support/recording_share_service.h"

#include <QCoroTask>

#include <memory>
#include <optional>

/// The issue actions over the real HTTP stack and a navigator with a root
/// page, signed in as the demo user of the test's deployment.
class IssueActionsSite : public IssueListSite
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// Starts the task and keeps its result once it ends.
    template<typename T>
    std::shared_ptr<std::optional<T>> start(QCoro::Task<T> task)
    {
        auto out = std::make_shared<std::optional<T>>();
        [[maybe_unused]] QCoro::Task<> running = into(std::move(task), out);
        return out;
    }

    /// The arguments of the screen on top.
    QVariantMap topArguments() const { return navigator->entries().last().arguments; }
    QString topName() const { return navigator->entries().last().name; }
    /// Moves an issue of the store to a status.
    void setStatus(const QString &key, const QString &statusId);
    boost::json::object &workflowTransition(const QString &id);

    ManualClock clock;
    std::unique_ptr<Navigator> navigator;
    std::unique_ptr<Toasts> toasts;
    std::unique_ptr<Dialogs> dialogs;
    RecordingShareService share;
    QStringList copied;
    BlocPtr<AssigneesBloc> assignees;
    std::unique_ptr<TransitionsApiCalls> transitionCalls;
    std::unique_ptr<QuickTransitionServices> transitions;
    std::unique_ptr<IssueActionServices> services;
    std::optional<User> user;

private:
    template<typename T>
    static QCoro::Task<> into(QCoro::Task<T> task, std::shared_ptr<std::optional<T>> out)
    {
        out->emplace(co_await std::move(task));
    }
};
