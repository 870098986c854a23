#pragma once

#include "screens/board_screen/backlog_boards/sprint_form/sprint_form_controller.h"

/// The edit form of a sprint, also the first step of starting one: it opens with the sprint's
/// values (the server's dates in the site's form), saves them, and closes with the saved
/// values ("endDate", "name", "startDate", "goal"); a refused or failed save keeps it open.
/// In start mode both dates are needed, in order.
class EditSprintController : public SprintFormController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sprintId MEMBER m_sprintId NOTIFY changed)
    Q_PROPERTY(QString sprintName MEMBER m_givenName NOTIFY changed)
    Q_PROPERTY(QString sprintGoal MEMBER m_givenGoal NOTIFY changed)
    Q_PROPERTY(QString sprintStartDate MEMBER m_givenStart NOTIFY changed)
    Q_PROPERTY(QString sprintEndDate MEMBER m_givenEnd NOTIFY changed)
    Q_PROPERTY(bool isStartSprint MEMBER m_isStartSprint NOTIFY changed)
public:
    struct Sprint
    {
        QString id;
        QString name;
        QString goal;
        QString startDate;
        QString endDate;
    };

    explicit EditSprintController(QObject *parent = nullptr);
    /// For tests: `start` called by the test.
    EditSprintController(const Sprint &sprint, bool isStartSprint, QObject *parent = nullptr);

    QString title() const override;
    QString actionText() const override;
    bool datesRequired() const override { return m_isStartSprint; }

    enum class Outcome { saved, refused, failed };

protected:
    void fill() override;
    void send() override;

private:
    void finish(Outcome outcome);

    QString m_sprintId;
    QString m_givenName;
    QString m_givenGoal;
    QString m_givenStart;
    QString m_givenEnd;
    bool m_isStartSprint = false;
};
