/*
 * Keeps the state of the project picker's sheet. openSheet() copies the projects into m_all,
 * search() filters that copy into m_shown, and choose() takes a row of m_shown, so row numbers
 * refer to the filtered list. changed() is emitted after the state is updated.
 */
#include "screens/tempo_time_sheets_screen/pickers/project_picker_controller.h"

#include <QJSValue>

namespace {

// QML hands a record over as a script value; the picker keeps it as a map.
QVariant plainOf(const QVariant &value)
{
    return value.canConvert<QJSValue>() && value.metaType() == QMetaType::fromType<QJSValue>()
               ? value.value<QJSValue>().toVariant()
               : value;
}

QString keyOf(const QVariant &project)
{
    return project.toMap().value(QStringLiteral("key")).toString();
}

// An empty map counts as no project, just like an invalid or null value.
bool present(const QVariant &project)
{
    return project.isValid() && !project.isNull() && !project.toMap().isEmpty();
}

} // namespace

ProjectPickerController::ProjectPickerController(QObject *parent)
    : QObject(parent)
{
}

void ProjectPickerController::setInitialProject(const QVariant &given)
{
    const QVariant project = plainOf(given);
    // Compared before m_initial is overwritten. Handing in the same key again keeps the user's
    // pick: with initial "A" and pick "B", another "A" leaves "B", while "C" replaces it and an
    // empty value clears it.
    const bool same = present(project) == present(m_initial) && keyOf(project) == keyOf(m_initial);
    m_initial = project;
    if (!same)
        m_picked = present(project) ? project : QVariant();
    Q_EMIT changed();
}

void ProjectPickerController::openSheet()
{
    m_all = m_projects;
    m_shown = m_all;
    m_open = true;
    Q_EMIT changed();
}

void ProjectPickerController::closeSheet()
{
    // The rows stay as they are while the sheet slides away; the next opening resets them.
    m_open = false;
    Q_EMIT changed();
}

void ProjectPickerController::search(const QString &text)
{
    const QString wanted = text.toLower();
    m_shown.clear();
    // Filters the full copy rather than the shown rows, so deleting letters brings rows back. Case
    // is ignored: "mob" finds "Mobile".
    for (const QVariant &project : std::as_const(m_all)) {
        const QString name = project.toMap().value(QStringLiteral("summary")).toString();
        if (wanted.isEmpty() || name.toLower().contains(wanted))
            m_shown << project;
    }
    Q_EMIT changed();
}

void ProjectPickerController::choose(int row)
{
    // Rows remain while the closed sheet slides away, so a late tap is ignored here.
    if (!m_open || row < 0 || row >= m_shown.size())
        return;
    // A copy, so a handler of the signal that changes the rows cannot alter it. The pick is stored
    // after the signal and so wins over one set by a handler.
    const QVariant project = m_shown.at(row);
    Q_EMIT projectSelected(project.toMap());
    m_picked = project;
    closeSheet();
}

void ProjectPickerController::clear()
{
    Q_EMIT projectCleared();
    // m_initial stays, so passing the same initial project again does not bring the pick back.
    m_picked = QVariant();
    Q_EMIT changed();
}

QString ProjectPickerController::imageUrl(const QString &url) const
{
    // Copied because replace() edits in place; an address without "xsmall" comes back unchanged.
    QString large = url;
    return large.replace(QStringLiteral("xsmall"), QStringLiteral("xxxlarge"));
}
