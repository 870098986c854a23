#pragma once

#include "core/bloc/owned_tasks.h"
#include "model/transitions.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>

class Navigator;
class Toasts;
class TransitionsApiCalls;

/// What the quick transition reaches.
struct QuickTransitionServices
{
    TransitionsApiCalls &calls;
    Navigator &navigator;
    Toasts &toasts;
    std::function<QString(const QString &key, const QString &fallback)> translate;
    std::function<bool()> isCloud;
    std::function<QString()> baseUrl;
};

/// The issue a quick transition moves.
struct TransitionTarget
{
    /// Absent: the transitions are asked for by the key.
    std::optional<qint64> issueId;
    QString issueKey;
    QString projectTypeKey;
    bool isJPD = false;
};

/// The picker of one quick transition: the issue's transitions once they are
/// in, and what a tap on one does (the POST, or the transition screen when it
/// asks for input). It closes its sheet itself with the result map.
class TransitionPicker : public QObject
{
    Q_OBJECT
    /// "loading", "loaded" or "failed".
    Q_PROPERTY(QString kind READ kind NOTIFY changed)
    /// Per transition: "name", "status", "background" and "foreground" (colour keys).
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
public:
    static const QString sheetName;
    /// The transition screen of the create and edit flows, opened by name.
    static const QString transitionScreen;

    TransitionPicker(QuickTransitionServices &services, TransitionTarget target, QObject *parent = nullptr);

    /// Asks for the transitions; an empty list closes the picker with a toast.
    void load();
    Q_INVOKABLE void choose(int row);

    QString kind() const { return m_kind; }
    QVariantList rows() const;
    QString message() const { return m_message; }

    /// Whether the transition screen opens once the picker has closed (a refused transition that has one).
    bool screenAfterwards() const { return m_screenAfterwards; }
    /// The transition screen's arguments for the chosen transition.
    QVariantMap screenArguments(bool isCommentRequired) const;
    /// The picker's result for the transition screen's answer; none when it closed without one.
    std::optional<QVariantMap> resultOfScreen(const QVariant &answer) const;

    /// The chosen status in Jira's status shape, without "result": "name", "id"
    /// (0 for none or not a number), "iconUrl" and "statusCategory" (with "self"
    /// under the site's status categories).
    static QVariantMap statusOf(const std::optional<model::TransitionTo> &to, const QString &baseUrl);
    /// The rows of a list: names with no-break spaces, the status in capitals.
    static QVariantList rowsOf(const QList<model::Transitions> &transitions);

Q_SIGNALS:
    void changed();

private:
    struct Outcome
    {
        std::optional<int> status;
        bool screenAfterwards = false;
        QString error;
    };
    static QCoro::Task<Outcome> perform(QuickTransitionServices &services, TransitionTarget target, qint64 transitionId);
    void finish(const Outcome &outcome);
    void close(const std::optional<QVariantMap> &result);

    QuickTransitionServices &m_services;
    TransitionTarget m_target;
    QString m_kind = QStringLiteral("loading");
    QString m_message;
    QList<model::Transitions> m_transitions;
    std::optional<model::Transitions> m_chosen;
    bool m_screenAfterwards = false;
    OwnedTasks m_tasks;
};
