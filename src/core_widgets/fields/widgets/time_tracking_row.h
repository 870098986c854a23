#pragma once

#include "core_widgets/fields/widgets/field_row.h"

class TimeTrackingModel;
class TimeTrackingState;

/// The estimate rows of a time-tracking field: the original estimate, and on
/// Data Center the remaining one, each sent as typed.
class TimeTrackingRow : public FieldRow
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the form's view for each time-tracking field")
    Q_PROPERTY(QString original READ original NOTIFY changed)
    Q_PROPERTY(QString remaining READ remaining NOTIFY changed)
    Q_PROPERTY(bool hasRemaining READ hasRemaining CONSTANT)

public:
    TimeTrackingRow(std::shared_ptr<TimeTrackingModel> model, int index, FieldViewServices &services,
                    QObject *parent = nullptr);
    ~TimeTrackingRow() override;

    QString kind() const override { return QStringLiteral("timeTracking"); }
    QString original() const;
    QString remaining() const;
    bool hasRemaining() const;

    /// A typed estimate; the clear control passes the empty text.
    Q_INVOKABLE void editOriginal(const QString &text);
    Q_INVOKABLE void editRemaining(const QString &text);

private:
    std::shared_ptr<TimeTrackingModel> m_time;
    std::unique_ptr<TimeTrackingState> m_state;
};
