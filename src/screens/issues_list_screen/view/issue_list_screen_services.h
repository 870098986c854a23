#pragma once

#include "screens/issues_list_screen/issues/issues_bloc.h"

#include <QVariantList>

#include <functional>

class AnalyticsManager;
class Clock;
struct FieldViewServices;
class Navigator;
class QString;
class ShareService;
class Toasts;

/// Everything the issue list screen works with; the app makes one and every
/// list screen that opens takes it from the engine's service scope.
struct IssueListScreenServices
{
    /// What a list with its own component is built on.
    IssuesServices list;
    /// The app-wide list component the home shell's lists use.
    std::function<IssuesBloc &()> appWideList;
    Clock &clock;
    Navigator &navigator;
    Toasts &toasts;
    AnalyticsManager &analytics;
    ShareService &share;
    std::function<QString(const QString &key, const QString &english)> translate;
    /// What a card in the layout draws of the issue's fields chosen for the cards (the
    /// details' field views in their card form); without it the cards show none.
    std::function<QVariantList(stored::IssueListViewEnum viewType, const model::IssuePtr &issue,
                               const QList<model::InstanceField> &instanceFields)>
        cardFields = {};
    /// Asks the home shell for its home sheet (the title's tap).
    std::function<void()> showHomeSheet = {};
    /// What the save-filter sheet's name field is drawn with; without it the sheet has no field.
    std::function<FieldViewServices()> fieldViews = {};
};
