#pragma once

#include "screens/issue_details_screen/view/worklog/worklog_edit_controller.h"

/// The worklog delete screen: how the remaining estimate changes, then the
/// delete; closes with true once Jira deleted it (204). A failed delete says
/// so and can be sent again.
class DeleteWorkLogHistoryController : public WorklogEditController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString setTo READ setTo NOTIFY changed)
    Q_PROPERTY(QString increaseBy READ increaseBy NOTIFY changed)
    Q_PROPERTY(bool isDeleting READ isDeleting NOTIFY changed)
public:
    explicit DeleteWorkLogHistoryController(QObject *parent = nullptr);
    explicit DeleteWorkLogHistoryController(WorklogEditServices &services, QObject *parent = nullptr);

    void start() override;

    Q_INVOKABLE void setSetTo(const QString &text);
    Q_INVOKABLE void setIncreaseBy(const QString &text);
    Q_INVOKABLE void clearSetTo();
    Q_INVOKABLE void clearIncreaseBy();
    Q_INVOKABLE void deleteLogWork();

    QString setTo() const { return m_setTo; }
    QString increaseBy() const { return m_increaseBy; }
    bool isDeleting() const { return m_isDeleting; }

private:
    QString m_setTo;
    QString m_increaseBy;
    bool m_isDeleting = false;
};
