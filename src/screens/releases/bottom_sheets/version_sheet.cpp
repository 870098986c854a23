/*
 * Keeps the dates, the open picker and the progress of one create, edit or release form, and turns
 * its submit into an event for the send callback. Edit and release close right after sending,
 * while a create sets m_sending and waits for created() or refused(). Once m_done is set, further
 * submits, cancels and answers do nothing, so the close callback runs at most once.
 */
#include "screens/releases/bottom_sheets/version_sheet.h"

#include <QVariantList>

#include <algorithm>

namespace {

QString dayText(const std::optional<QDate> &day)
{
    return day ? day->toString(Qt::ISODate) : QString();
}

} // namespace

VersionSheet::VersionSheet(Inputs inputs, QObject *parent)
    : QObject(parent)
    , m_inputs(std::move(inputs))
{
    // Only a release starts with a day: the version's own, or today. It is taken as it is, even
    // outside the picker's range.
    if (m_inputs.kind == Kind::Release)
        m_releaseDate = m_inputs.version.releaseDate.value_or(m_inputs.today);
}

QString VersionSheet::kindName() const
{
    switch (m_inputs.kind) {
    case Kind::Create:
        return QStringLiteral("create");
    case Kind::Edit:
        return QStringLiteral("edit");
    case Kind::Release:
        return QStringLiteral("release");
    }
    return {};
}

QString VersionSheet::initialDescription() const
{
    return m_inputs.kind == Kind::Edit ? m_inputs.version.description.value_or(QString()) : QString();
}

QString VersionSheet::startDateText() const
{
    return dayText(m_startDate);
}

QString VersionSheet::releaseDateText() const
{
    return dayText(m_releaseDate);
}

QVariantList VersionSheet::pickerInitial() const
{
    // The create sheet opens on today, as does a release without its day; a day out of the
    // range opens on its nearest end.
    const bool releaseDay = m_inputs.kind == Kind::Release && m_picking == u"release" && m_releaseDate;
    // With today in 2025 the range is 2020-01-01 to 2030-01-01, so a release day of 2031-05-04
    // opens on 2030-01-01.
    const QDate day = std::clamp(releaseDay ? *m_releaseDate : m_inputs.today, firstDay(), lastDay());
    return {day.year(), day.month(), day.day()};
}

void VersionSheet::openPicker(const QString &which)
{
    // A start date can be picked only when creating, and the edit sheet has no picker at all.
    const bool known = which == u"release" || (which == u"start" && m_inputs.kind == Kind::Create);
    if (!known || m_inputs.kind == Kind::Edit || m_picking == which)
        return;
    m_picking = which;
    Q_EMIT pickingChanged();
}

void VersionSheet::pick(int year, int month, int day)
{
    // A day that does not exist, such as 30 February, makes an invalid date; it is refused and the
    // picker stays open.
    const QDate picked(year, month, day);
    if (m_picking.isEmpty() || !picked.isValid() || picked < firstDay() || picked > lastDay())
        return;
    (m_picking == u"start" ? m_startDate : m_releaseDate) = picked;
    // Clears m_picking, so it has to follow the line that chooses the date by it.
    dismissPicker();
    Q_EMIT datesChanged();
}

void VersionSheet::dismissPicker()
{
    if (m_picking.isEmpty())
        return;
    m_picking.clear();
    Q_EMIT pickingChanged();
}

bool VersionSheet::submit(const QString &name, const QString &description)
{
    if (m_done || m_sending)
        return false;
    const QString trimmedName = name.trimmed();
    const QString trimmedDescription = description.trimmed();
    const std::optional<QString> given =
        trimmedDescription.isEmpty() ? std::nullopt : std::optional<QString>(trimmedDescription);
    switch (m_inputs.kind) {
    case Kind::Create:
        if (trimmedName.isEmpty())
            return false;
        // Set before sending, because created() and refused() ignore an answer while it is false.
        m_sending = true;
        m_error.clear();
        Q_EMIT answered();
        m_inputs.send(CreateVersion{m_inputs.projectId, trimmedName, given, m_startDate, m_releaseDate});
        // Open until the site answers.
        return true;
    case Kind::Edit:
        if (trimmedName.isEmpty())
            return false;
        m_inputs.send(UpdateVersion{m_inputs.version, trimmedName, given, {}, {}, {}});
        break;
    case Kind::Release:
        // The empty braces are name, description and archived: not given, so not changed.
        m_inputs.send(UpdateVersion{m_inputs.version, {}, {}, m_releaseDate, true, {}});
        break;
    }
    m_done = true;
    m_inputs.close();
    return true;
}

void VersionSheet::created()
{
    if (!m_sending || m_done)
        return;
    m_sending = false;
    m_done = true;
    m_inputs.close();
}

void VersionSheet::refused(const QString &message)
{
    if (!m_sending || m_done)
        return;
    // m_done stays false, so the form can be submitted again.
    m_sending = false;
    m_error = message;
    Q_EMIT answered();
}

void VersionSheet::cancel()
{
    // One close per sheet: a second tap would close the screen below it.
    if (m_done)
        return;
    // If a create is still under way, its later answer finds m_done set and is ignored.
    m_done = true;
    m_inputs.close();
}
