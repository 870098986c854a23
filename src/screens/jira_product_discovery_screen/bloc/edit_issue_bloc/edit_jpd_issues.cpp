/*
 * Runs the edit of one idea field from the tap to the site's answer. Opening copies the field's
 * value and options into working lists; searching narrows what is shown, choosing and reporting
 * change the working choice alone, and values() turns that choice into the JSON for the save. The
 * mode decides which working members count. Closing resets the lists and moves the opening number
 * on, which is how a late answer to a save is told from a current one.
 */
#include "screens/jira_product_discovery_screen/bloc/edit_issue_bloc/edit_jpd_issues.h"

#include "core/navigation/dialogs.h"
#include "model/json_reader.h"
#include "screens/jira_product_discovery_screen/bloc/group_by_bloc/group_by_functionality.h"
#include "screens/jira_product_discovery_screen/bloc/jira_product_discovery_bloc.h"
#include "screens/jira_product_discovery_screen/bloc/utilities_bloc/card_values.h"
#include "screens/jira_product_discovery_screen/view/jira_product_discovery_adapter.h"

#include <boost/json.hpp>

using model::jpd_fields::JiraProductDiscoveryFieldFactoryType;
using Kind = JiraProductDiscoveryFieldFactoryType;

namespace {

// When idText() finds no text the result is a null string, which Qt compares equal to an empty
// one. prepare() therefore also tests id.is_null() before it accepts a match.
QString idOf(const EditJPDIssues::Option &option)
{
    return card_values::idText(option.id).value_or(QString());
}

// Ignores case. A missing text counts as empty, so it matches the empty search and no other.
bool containsText(const std::optional<QString> &text, const QString &search)
{
    return text.value_or(QString()).toLower().contains(search.toLower());
}

// Two absent users are the same one, "Unassigned"; present users are compared by account id alone,
// so a changed name or picture does not lose the mark.
bool sameUser(const EditJPDIssues::User &a, const EditJPDIssues::User &b)
{
    return a.has_value() == b.has_value() && (!a || a->accountId == b->accountId);
}

/// The first decoration whose "==" value is the option's id.
std::optional<model::jpd_fields::ValueDecoration> decorationOf(const model::jpd_fields::JiraProductDiscoveryField &field,
                                                               const EditJPDIssues::Option &option)
{
    if (!field.configuration || !field.configuration->valueDecorations)
        return std::nullopt;
    for (const auto &decoration : *field.configuration->valueDecorations)
        if (decoration.matchingValue() == idOf(option))
            return decoration;
    return std::nullopt;
}

// A missing text becomes JSON null, which stays distinct from an empty string.
boost::json::value textValue(const std::optional<QString> &text)
{
    return text ? boost::json::value(text->toStdString()) : boost::json::value(nullptr);
}

} // namespace

EditJPDIssues::EditJPDIssues(QObject *parent)
    : QObject(parent)
{
}

// Setting the same adapter again leaves an open edit alone. For another one the edit is closed
// before the signals go out, so whoever reads the properties in response finds no edit that
// belongs to the former component.
void EditJPDIssues::setDiscovery(JiraProductDiscoveryAdapter *discovery)
{
    if (m_discovery == discovery)
        return;
    m_discovery = discovery;
    close();
    Q_EMIT discoveryChanged();
    Q_EMIT changed();
}

// Null before an adapter is set and after it is destroyed, since the QPointer clears itself. It is
// asked for anew on use rather than stored.
JiraProductDiscoveryBloc *EditJPDIssues::bloc() const
{
    return m_discovery ? m_discovery->bloc() : nullptr;
}

QString EditJPDIssues::text(const QString &key, const QString &fallback) const
{
    return m_discovery ? m_discovery->translate(key, fallback) : fallback;
}

QString EditJPDIssues::editor() const
{
    if (m_mode == Mode::text)
        return QStringLiteral("text");
    // Rating and slider share the number mode, so only the field's kind tells their editors apart.
    if (m_mode == Mode::number)
        return m_field && m_field->kind() == Kind::rating ? QStringLiteral("rating") : QStringLiteral("slider");
    return m_mode == Mode::closed ? QString() : QStringLiteral("list");
}

QString EditJPDIssues::title() const
{
    // The open test also guards m_field, which is set before the mode can leave closed.
    if (!isOpen())
        return {};
    return text(QStringLiteral("update"), QStringLiteral("Update")) + QLatin1Char(' ') + m_field->name.value_or(QString())
           + QLatin1Char(' ') + text(QStringLiteral("for"), QStringLiteral("for")) + QLatin1Char(' ') + m_ideaKey;
}

// The tap is logged before the permission is tested, so refused taps count too. A refusal returns
// before close() and leaves an edit that is already open untouched.
bool EditJPDIssues::editIssue(const QString &ideaKey, const JpdFieldRef &field, const JpdValue &value)
{
    JiraProductDiscoveryBloc *component = bloc();
    if (!component)
        return false;
    component->logEvent(AnalyticsEventKey::jpdEditIdea);
    if (!component->hasPermission(QStringLiteral("EDIT_ISSUES")) || !field.field || !field.field->key)
        return false;
    // Must come before prepare(), which appends to the lists and expects them empty. It also cuts
    // off the answer to a save still under way for the former edit.
    close();
    m_ideaKey = ideaKey;
    m_field = field.field;
    m_current = value.json;
    prepare();
    // Sent even when prepare() found no editor for the field, because close() may just have ended
    // another edit.
    Q_EMIT changed();
    return isOpen();
}

// Sets the mode, the choice and the offered rows from m_field and m_current. It needs both set,
// the lists empty and a live component, which editIssue() sees to.
void EditJPDIssues::prepare()
{
    // Text and number editors may report nothing; done() then sends the value the sheet opened
    // with.
    m_working = m_current;
    const QList<Option> options = m_field->options.value_or(QList<Option>());
    switch (m_field->kind()) {
    case Kind::summary:
    case Kind::textfield:
        m_mode = Mode::text;
        break;
    case Kind::slider:
    case Kind::rating:
        m_mode = Mode::number;
        break;
    case Kind::multicheckboxes: {
        m_mode = Mode::severalChoices;
        // Ticked options are moved to the front and both groups keep the field's order: with
        // options 1, 2, 3 and 3 ticked, the rows are 3, 1, 2. An option with a null id is never
        // ticked here.
        const QStringList ticked = card_values::idTexts(m_current);
        QList<Option> others;
        for (const Option &option : options)
            (ticked.contains(idOf(option)) && !option.id.is_null() ? m_chosenOptions : others).append(option);
        m_offeredOptions = m_chosenOptions + others;
        break;
    }
    case Kind::labels: {
        m_mode = Mode::severalChoices;
        for (const QString &label : card_values::idTexts(m_current))
            m_chosenOptions.append(Option{boost::json::value(label.toStdString()), label});
        // The idea's own labels come first, then those known from the field's decorations. Both
        // are built from the label text in the same way, so contains() below recognises a label
        // that is already offered.
        m_offeredOptions = m_chosenOptions;
        const auto decorations = m_field->configuration ? m_field->configuration->valueDecorations : std::nullopt;
        // The last decoration is the one for "no value", which is no label.
        for (qsizetype i = 0; decorations && i + 1 < decorations->size(); ++i) {
            const std::optional<QString> label = decorations->at(i).matchingValue();
            const Option option{textValue(label), label};
            if (label && !m_offeredOptions.contains(option))
                m_offeredOptions.append(option);
        }
        break;
    }
    case Kind::select: {
        m_mode = Mode::oneChoice;
        m_offeredOptions = options;
        const std::optional<QString> current = card_values::idText(m_current);
        // Without a current value the field's last option is marked; it stands for "no value". A
        // field without options marks nothing.
        if (!current) {
            if (!options.isEmpty())
                m_chosenOption = options.back();
            break;
        }
        // An option the field no longer has marks nothing.
        for (qsizetype i = 0; i < m_offeredOptions.size(); ++i)
            if (idOf(m_offeredOptions.at(i)) == *current && !m_offeredOptions.at(i).id.is_null()) {
                // The current option moves to the top: 1, 2, 3 with 2 current becomes 2, 1, 3. The
                // list changes during the loop, which is fine only because the loop ends right
                // after.
                m_chosenOption = m_offeredOptions.takeAt(i);
                m_offeredOptions.prepend(*m_chosenOption);
                break;
            }
        break;
    }
    case Kind::people: {
        m_mode = Mode::oneChoice;
        // This list is the sheet's own, so moving the current person to the top leaves the
        // component's order as it was.
        m_offeredUsers = bloc()->users;
        const std::optional<QString> current = card_values::idText(m_current);
        if (!current) {
            // An empty user marks the "Unassigned" row. That differs from an unset m_chosenUser,
            // which marks no row and makes done() send nothing.
            m_chosenUser = User();
            break;
        }
        for (qsizetype i = 0; i < m_offeredUsers.size(); ++i)
            if (m_offeredUsers.at(i) && m_offeredUsers.at(i)->accountId == *current) {
                m_chosenUser = m_offeredUsers.takeAt(i);
                m_offeredUsers.prepend(*m_chosenUser);
                break;
            }
        break;
    }
    // Other kinds have no editor here: the mode stays closed and editIssue() returns false.
    default:
        m_mode = Mode::closed;
    }
    m_shownOptions = m_offeredOptions;
    m_shownUsers = m_offeredUsers;
}

// rows() and choose() both go through this list. If one of them used m_shownOptions directly, a
// hidden "no value" option would shift the indexes and a tap would hit the wrong row.
QList<EditJPDIssues::Option> EditJPDIssues::listedOptions() const
{
    if (!m_field || m_field->kind() != Kind::multicheckboxes)
        return m_shownOptions;
    QList<Option> listed;
    for (const Option &option : m_shownOptions)
        if (!option.id.is_null())
            listed.append(option);
    return listed;
}

QVariantMap EditJPDIssues::optionRow(const Option &option) const
{
    const auto decoration = decorationOf(*m_field, option);
    const std::optional<QString> background = decoration ? decoration->backgroundColor : std::nullopt;
    if (m_mode == Mode::oneChoice) {
        // A select chip without a colour of its own takes the lanes' colour.
        const QColor color = GroupByFunctionality::colorOfText(background, QColor());
        return {{QStringLiteral("chip"), QStringLiteral("select")},
                {QStringLiteral("text"), option.value.value_or(QStringLiteral("error"))},
                {QStringLiteral("marked"), m_chosenOption == option},
                {QStringLiteral("background"), color.isValid() ? color.name() : QString()},
                {QStringLiteral("emoji"), QString()}};
    }
    // The fallback is fully transparent white, so the name is written with its alpha; the plain
    // form would drop it and give solid white.
    const QColor color = GroupByFunctionality::colorOfText(background, QColor(255, 255, 255, 0));
    return {{QStringLiteral("chip"), QStringLiteral("option")},
            {QStringLiteral("text"), option.value.value_or(QStringLiteral("no value"))},
            {QStringLiteral("marked"), m_chosenOptions.contains(option)},
            {QStringLiteral("background"), color.name(QColor::HexArgb)},
            {QStringLiteral("emoji"), GroupByFunctionality::emojiPrefix(decoration ? decoration->emoji : std::nullopt)}};
}

QVariantList EditJPDIssues::rows() const
{
    QVariantList rows;
    if (!isOpen())
        return rows;
    // People are listed straight from m_shownUsers, the list choose() indexes for this kind.
    if (m_field->kind() == Kind::people) {
        for (const User &user : m_shownUsers)
            rows.append(QVariantMap{
                {QStringLiteral("chip"), QStringLiteral("user")},
                {QStringLiteral("unassigned"), !user.has_value()},
                {QStringLiteral("text"), user ? user->displayName.value_or(QStringLiteral("username"))
                                              : text(QStringLiteral("Unassigned"), QStringLiteral("Unassigned"))},
                {QStringLiteral("avatar"), user ? user->avatarUrls.x48.value_or(QString()) : QString()},
                {QStringLiteral("marked"), m_chosenUser && sameUser(*m_chosenUser, user)}});
        return rows;
    }
    for (const Option &option : listedOptions())
        rows.append(optionRow(option));
    return rows;
}

// Filters the offered lists rather than the shown ones, so shortening the text brings rows back.
// Choices are not touched, so a ticked option hidden by the search is still sent. The unassigned
// user has no name to match and disappears as soon as a text is typed.
void EditJPDIssues::search(const QString &text)
{
    m_search = text;
    m_shownOptions.clear();
    m_shownUsers.clear();
    for (const Option &option : m_offeredOptions)
        if (containsText(option.value, text))
            m_shownOptions.append(option);
    for (const User &user : m_offeredUsers)
        if (containsText(user ? user->displayName : std::nullopt, text))
            m_shownUsers.append(user);
    Q_EMIT changed();
}

// The index counts the rows as rows() gives them under the present search. One past the end
// changes no choice.
void EditJPDIssues::choose(int index)
{
    if (!isOpen() || index < 0)
        return;
    if (m_field->kind() == Kind::people) {
        if (index < m_shownUsers.size())
            m_chosenUser = m_shownUsers.at(index);
    } else if (const QList<Option> listed = listedOptions(); index < listed.size()) {
        const Option &option = listed.at(index);
        // With several choices, removeOne() succeeds when the option was ticked, so the same tap
        // unticks it; otherwise it is added at the end. The values are therefore sent in the order
        // of ticking, not in the order of the rows.
        if (m_mode == Mode::oneChoice)
            m_chosenOption = option;
        else if (!m_chosenOptions.removeOne(option))
            m_chosenOptions.append(option);
    }
    Q_EMIT changed();
}

// Emits nothing, as no property exposes the working value. In number mode a value that cannot
// become a double leaves the last one standing.
void EditJPDIssues::report(const QVariant &value)
{
    if (m_mode == Mode::text)
        m_working = boost::json::value(value.toString().toStdString());
    else if (m_mode == Mode::number && value.canConvert<double>())
        m_working = value.toDouble();
}

// The two forms can differ by kind. A select option with id 7 and value High is sent as an object
// with the id as text and the value, while the idea keeps just the id.
EditJPDIssues::Values EditJPDIssues::values() const
{
    if (!isOpen())
        return {};
    switch (m_field->kind()) {
    case Kind::select:
        // The "no value" option has a null id and clears the field on both sides.
        if (!m_chosenOption || m_chosenOption->id.is_null())
            return {nullptr, nullptr};
        return {boost::json::object{{"id", idOf(*m_chosenOption).toStdString()}, {"value", textValue(m_chosenOption->value)}},
                m_chosenOption->id};
    case Kind::people:
        // The first test is for no row chosen, the second for the "Unassigned" row; both give
        // null.
        if (!m_chosenUser || !*m_chosenUser)
            return {nullptr, nullptr};
        return {(*m_chosenUser)->toJson(), textValue((*m_chosenUser)->accountId)};
    case Kind::multicheckboxes: {
        // Each option is sent as its whole object and kept as its id. With nothing ticked both
        // arrays are empty, not null.
        boost::json::array sent;
        boost::json::array kept;
        for (const Option &option : m_chosenOptions) {
            sent.push_back(option.toJson());
            kept.push_back(option.id);
        }
        return {std::move(sent), std::move(kept)};
    }
    case Kind::labels: {
        boost::json::array labels;
        for (const Option &option : m_chosenOptions)
            labels.push_back(textValue(option.value));
        return {labels, labels};
    }
    // Text and number fields send and keep the same working value.
    default:
        return {m_working, m_working};
    }
}

// Does nothing while closed, without a component or while a save is under way, so a second tap
// does not send twice.
void EditJPDIssues::done()
{
    JiraProductDiscoveryBloc *component = bloc();
    if (!isOpen() || m_saving || !component)
        return;
    // A person or option the site no longer lists was never chosen: there is nothing to send.
    if (m_field->kind() == Kind::people ? !m_chosenUser : m_field->kind() == Kind::select && !m_chosenOption) {
        close();
        Q_EMIT closeRequested();
        Q_EMIT changed();
        return;
    }
    // Set before the signal and the save, so that a handler calling done() again is turned away.
    m_saving = true;
    Q_EMIT changed();
    Values values = this->values();
    // The callback may run after this object is gone or has moved on to another edit. If the save
    // left at opening 4 and the sheet was closed since, the number is 5 and the answer is ignored.
    QPointer<EditJPDIssues> self(this);
    const quint64 opening = m_opening;
    component->saveEdited(m_ideaKey, m_field, std::move(values.sent), std::move(values.kept),
                          [self, opening](const std::optional<QString> &refusal) {
                              if (self && self->m_opening == opening)
                                  self->saved(refusal);
                          });
}

// Reached only for the opening that sent the save. After a refusal the choice is still there and
// m_saving is off, so the user can change it or send again.
void EditJPDIssues::saved(const std::optional<QString> &refusal)
{
    m_saving = false;
    if (!refusal) {
        close();
        Q_EMIT closeRequested();
    } else if (JiraProductDiscoveryBloc *component = bloc(); component && component->dialogs) {
        m_tasks.run(component->dialogs->alertDialog(
                        text(QStringLiteral("somethingWentWrong"), QStringLiteral("Oops! Something went wrong")), *refusal,
                        DialogButtons{QString(), QStringLiteral("ok")}),
                    [](Dialogs::Answer) {});
    }
    Q_EMIT changed();
}

// Does nothing when the edit has already ended, as after a save that was taken. It asks for no
// closing, since the sheet is closed already.
void EditJPDIssues::dismissed()
{
    if (!isOpen())
        return;
    close();
    Q_EMIT changed();
}

// Emits nothing itself; callers signal once their own state is complete. The field, the idea key
// and both JSON values stay behind, so readers must go by the mode.
void EditJPDIssues::close()
{
    // Makes the answer to any save sent so far count as outdated.
    ++m_opening;
    m_mode = Mode::closed;
    m_saving = false;
    m_search.clear();
    m_chosenOption.reset();
    m_chosenOptions.clear();
    m_offeredOptions.clear();
    m_shownOptions.clear();
    m_chosenUser.reset();
    m_offeredUsers.clear();
    m_shownUsers.clear();
}
