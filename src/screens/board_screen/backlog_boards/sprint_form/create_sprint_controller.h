#pragma once

#include "screens/board_screen/backlog_boards/sprint_form/sprint_form_controller.h"

/// The create form of a board's sprint: a name is needed and the dates in order; it creates
/// the sprint itself and closes without a result, or stays open with its entries and says
/// why. A Cloud sprint whose dates did not take is still created: the form closes and says so.
class CreateSprintController : public SprintFormController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString boardId MEMBER m_boardId NOTIFY changed)
public:
    explicit CreateSprintController(QObject *parent = nullptr);
    /// For tests: `start` called by the test.
    explicit CreateSprintController(QString boardId, QObject *parent = nullptr);

    QString title() const override;
    QString actionText() const override;

    /// What became of a save.
    struct Outcome
    {
        enum class Kind { created, createdWithoutDates, refused, failed };
        Kind kind = Kind::failed;
        QString text;
    };

protected:
    void send() override;

private:
    void finish(const Outcome &outcome);

    QString m_boardId;
};
