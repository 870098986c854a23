#pragma once

#include "model/version_model.h"
#include "screens/releases/bloc/releases_event.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

/// One opening of the create, edit or release sheet: its chosen dates, the
/// date picker's range and the one submit it sends. A second submit of the
/// same sheet sends nothing (two quick taps make one version). The create
/// sheet stays open until the site has answered: a refused create shows the
/// site's message in the form and may be sent again.
class VersionSheet : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the releases screen for each sheet it opens")
    Q_PROPERTY(QString kind READ kindName CONSTANT)
    Q_PROPERTY(QString versionName READ versionName CONSTANT)
    Q_PROPERTY(QString initialName READ initialName CONSTANT)
    Q_PROPERTY(QString initialDescription READ initialDescription CONSTANT)
    /// "yyyy-MM-dd", or empty while none is chosen.
    Q_PROPERTY(QString startDate READ startDateText NOTIFY datesChanged)
    Q_PROPERTY(QString releaseDate READ releaseDateText NOTIFY datesChanged)
    /// The picker's range: 1 January five years before the current one to 1 January five years after.
    Q_PROPERTY(int firstYear READ firstYear CONSTANT)
    Q_PROPERTY(int lastYear READ lastYear CONSTANT)
    /// Which date the picker is open for ("start", "release"), or empty.
    Q_PROPERTY(QString picking READ picking NOTIFY pickingChanged)
    /// The day the open picker starts on, as year, month (1-12) and day.
    Q_PROPERTY(QVariantList pickerInitial READ pickerInitial NOTIFY pickingChanged)
    /// The site's message for a refused create; empty otherwise.
    Q_PROPERTY(QString error READ error NOTIFY answered)
    /// A create was sent and has no answer yet.
    Q_PROPERTY(bool sending READ sending NOTIFY answered)
public:
    enum class Kind { Create, Edit, Release };

    struct Inputs
    {
        Kind kind = Kind::Create;
        QString projectId;
        model::VersionModel version;
        /// Today in the account's zone.
        QDate today;
        std::function<void(ReleasesEvent)> send;
        /// Closes the sheet.
        std::function<void()> close;
    };

    explicit VersionSheet(Inputs inputs, QObject *parent = nullptr);

    QString kindName() const;
    QString versionName() const { return m_inputs.version.name; }
    QString initialName() const { return m_inputs.kind == Kind::Edit ? m_inputs.version.name : QString(); }
    QString initialDescription() const;
    QString startDateText() const;
    QString releaseDateText() const;
    int firstYear() const { return m_inputs.today.year() - 5; }
    int lastYear() const { return m_inputs.today.year() + 5; }
    QString picking() const { return m_picking; }
    QVariantList pickerInitial() const;
    std::optional<QDate> startDate() const { return m_startDate; }
    std::optional<QDate> releaseDate() const { return m_releaseDate; }
    QString error() const { return m_error; }
    bool sending() const { return m_sending; }
    /// The create sent was made: the sheet closes.
    void created();
    /// The create sent was refused with this message: the sheet stays open with it.
    void refused(const QString &message);

    /// A tap on a date field: "start" or "release".
    Q_INVOKABLE void openPicker(const QString &which);
    /// A day picked (month 1-12); a day out of the range is refused.
    Q_INVOKABLE void pick(int year, int month, int day);
    Q_INVOKABLE void dismissPicker();
    /// Create or Save with the fields' texts, Release with the chosen date; false when
    /// nothing was sent: a blank name, or the sheet has sent already.
    Q_INVOKABLE bool submit(const QString &name = {}, const QString &description = {});
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void datesChanged();
    void pickingChanged();
    void answered();

private:
    QDate firstDay() const { return QDate(firstYear(), 1, 1); }
    QDate lastDay() const { return QDate(lastYear(), 1, 1); }

    Inputs m_inputs;
    std::optional<QDate> m_startDate;
    std::optional<QDate> m_releaseDate;
    QString m_picking;
    /// Sent or cancelled: the sheet is closing.
    bool m_done = false;
    bool m_sending = false;
    QString m_error;
};
