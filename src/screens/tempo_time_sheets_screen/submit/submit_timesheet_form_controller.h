#pragma once

#include "core/bloc/owned_tasks.h"
#include "model/tempo_responses/timesheet_reviewer.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

struct TempoServices;

/// The form that sends one approval period's timesheet to a chosen reviewer, with an
/// optional comment. The period is the week given, or its calendar month when Tempo
/// approves by month. Reviewers with an account id get their names from Jira.
class SubmitTimesheetFormController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    /// The form's inputs, from the overview; set before the form completes.
    Q_PROPERTY(QVariantList reviewers READ reviewersInput WRITE setReviewersInput)
    Q_PROPERTY(QString periodStart READ periodStart WRITE setPeriodStart NOTIFY changed)
    Q_PROPERTY(QString periodEnd READ periodEnd WRITE setPeriodEnd NOTIFY changed)
    Q_PROPERTY(QString approvalPeriod MEMBER m_approvalPeriod)

    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool submitting READ submitting NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    /// The picker's rows: each reviewer's display name, else user name.
    Q_PROPERTY(QStringList reviewerNames READ reviewerNames NOTIFY changed)
    Q_PROPERTY(QString selectedName READ selectedName NOTIFY changed)
public:
    explicit SubmitTimesheetFormController(QObject *parent = nullptr);
    explicit SubmitTimesheetFormController(TempoServices &services, QObject *parent = nullptr);
    ~SubmitTimesheetFormController() override;

    void classBegin() override {}
    void componentComplete() override;
    /// Fixes the period, preselects (Server) and looks the names up.
    void start();

    QVariantList reviewersInput() const { return {}; }
    void setReviewersInput(const QVariantList &reviewers);
    void setReviewers(QList<model::TimesheetReviewer> reviewers) { m_reviewers = std::move(reviewers); }
    QString periodStart() const { return m_periodStart; }
    void setPeriodStart(const QString &day) { m_periodStart = day; }
    QString periodEnd() const { return m_periodEnd; }
    void setPeriodEnd(const QString &day) { m_periodEnd = day; }
    void setApprovalPeriod(const QString &period) { m_approvalPeriod = period; }

    bool loading() const { return m_loading; }
    bool submitting() const { return m_submitting; }
    QString description() const { return m_description.value_or(QString()); }
    QStringList reviewerNames() const;
    QString selectedName() const;

    Q_INVOKABLE void setDescription(const QString &text);
    Q_INVOKABLE void clearDescription();
    Q_INVOKABLE void pickReviewer(int index);
    Q_INVOKABLE void clearReviewer();
    Q_INVOKABLE void submit();

    /// The body of the submit request.
    static boost::json::object bodyOf(bool cloud, const QString &userKey, const QString &periodStart,
                                      const std::optional<QString> &comment, const model::TimesheetReviewer &reviewer);

Q_SIGNALS:
    void changed();

private:
    void lookUpName(int index);

    TempoServices *m_services = nullptr;
    QList<model::TimesheetReviewer> m_reviewers;
    QString m_periodStart;
    QString m_periodEnd;
    QString m_approvalPeriod;
    std::optional<QString> m_description;
    std::optional<int> m_selected;
    bool m_loading = true;
    bool m_submitting = false;
    OwnedTasks m_tasks;
};
