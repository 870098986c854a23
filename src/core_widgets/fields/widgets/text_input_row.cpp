/*
 * Turns what a user types, picks or clears in a text field into the model's displayed text and its
 * server value. Usually both come from the same string through valueFor(), but a picked day shows
 * a plain date and sends a JQL range. The date sheet and the day picker are guarded by two flags:
 * the sheet's last row opens the picker, and picks are ignored while it is closed. The model also
 * reports text changes back through a listener, which keeps the clear control in step.
 */
#include "core_widgets/fields/widgets/text_input_row.h"

#include "core/clock/clock.h"
#include "core_widgets/fields/models/create_text_field_model.h"
#include "core_widgets/fields/skeletons/field_dates.h"
#include "core_widgets/fields/skeletons/field_session.h"
#include "core_widgets/fields/widgets/field_view_services.h"
#include "theme/epic_colors.h"

#include <QDateTime>

namespace {

// Bounds both the palette and the numbers pickEpicColor() accepts, so each colour offered can be
// chosen.
const int kEpicColorCount = 14;
const QString kEpicKeyPrefix = QStringLiteral("color_");

// The date options' values: the right-hand side of a JQL clause.
const char *const kDateExpressions[] = {">= -1d", ">= -2d", ">= -7d", ">= -30d"};

// Adds quotes without escaping the content, which is enough for the yyyy-MM-dd dates passed to it.
QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

// The base class is initialised first and gets its copy of the pointer before the parameter is
// moved into m_text.
TextInputRow::TextInputRow(std::shared_ptr<CreateTextFieldModel> model, int index, FieldViewServices &services,
                           QObject *parent)
    : FieldRow(model, index, services, parent)
    , m_text(std::move(model))
{
    // Text set from outside (the prefill, the model's own clear) shows or hides the control too.
    m_text->onHasTextChanged = [this](bool hasText) { setClearShown(hasText); };
}

TextInputRow::~TextInputRow()
{
    // The model outlives its view; the listener goes with the view.
    m_text->onHasTextChanged = nullptr;
}

QString TextInputRow::text() const
{
    return m_text->text();
}

QString TextInputRow::hint() const
{
    // A default selection takes precedence over the label until clear() resets it.
    if (m_text->defaultSelectFieldParam)
        return m_text->defaultSelectFieldParam->value;
    return m_text->getLabelText();
}

bool TextInputRow::errorShown() const
{
    return !m_text->errorMessages.isEmpty();
}

QString TextInputRow::errorText() const
{
    // With several messages only the first is shown; with none the text is empty.
    return errorShown() ? m_text->errorMessages.first() : QString();
}

int TextInputRow::maxLines() const
{
    return m_text->fieldId == QLatin1String("summary") ? 1 : 5;
}

QString TextInputRow::inputKind() const
{
    // isFloat counts only for number fields; a text field with it set is still "text".
    if (!m_text->isNumber)
        return QStringLiteral("text");
    return m_text->isFloat ? QStringLiteral("decimal") : QStringLiteral("number");
}

bool TextInputRow::disabled() const
{
    return m_text->disableTextField;
}

bool TextInputRow::isSearchDate() const
{
    return m_text->fieldType == FieldType::SearchDateField;
}

QStringList TextInputRow::dateOptions() const
{
    // The first four labels match kDateExpressions row by row and the fifth opens the day picker,
    // so a change in order or number must be made in both languages and in that array.
    if (m_services.rightToLeft)
        return {QStringLiteral("اليوم"), QStringLiteral("البارحة"), QStringLiteral("آخر 7 أيام"),
                QStringLiteral("آخر 30 يوم"), QStringLiteral("اختر تاريخاً")};
    return {QStringLiteral("Today"), QStringLiteral("Yesterday"), QStringLiteral("Last 7 days"),
            QStringLiteral("Last 30 days"), QStringLiteral("Pick a date")};
}

QDate TextInputRow::today() const
{
    // The day depends on the time zone: 23:30 UTC is already tomorrow at UTC+3. The zone of the
    // field dates is used, not the device's.
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(m_services.fields.clock.nowMs(),
                                                         m_services.fields.dates.timeZone());
    return now.date();
}

bool TextInputRow::hasLocationButtons() const
{
    // One callback is enough to show the buttons, so useMyLocation() and openMap() each check
    // their own before calling it.
    return m_text->fieldType == FieldType::LocationFields && (m_text->onMyLocation || m_text->onAddLocation);
}

QString TextInputRow::myLocationLabel() const
{
    return m_services.fields.session.translate(QStringLiteral("myLocation")).value_or(QStringLiteral("My location"));
}

QString TextInputRow::mapLabel() const
{
    return m_services.fields.session.translate(QStringLiteral("pickOnMap")).value_or(QStringLiteral("Map"));
}

bool TextInputRow::isEpicColor() const
{
    return m_text->isEpicColor;
}

QVariantList TextInputRow::epicColors()
{
    QVariantList colors;
    for (int number = 1; number <= kEpicColorCount; ++number)
        colors << getColorFromKey(kEpicKeyPrefix + QString::number(number));
    return colors;
}

int TextInputRow::epicColorNumber() const
{
    // A number no colour has rings no colour.
    const QString key = epicColorKeyOf(m_text->text());
    // "color_7" gives 7. A key without the prefix gives 0, and so does a suffix that is not a
    // number, since toInt() returns 0 on failure.
    return key.startsWith(kEpicKeyPrefix) ? key.mid(kEpicKeyPrefix.size()).toInt() : 0;
}

void TextInputRow::pickEpicColor(int number)
{
    if (!isEpicColor() || number < 1 || number > kEpicColorCount)
        return;
    // Jira Software stores "ghx-label-N"; a value already written as a key keeps that form.
    const QString prefix = m_text->text().startsWith(kEpicKeyPrefix) ? kEpicKeyPrefix : QStringLiteral("ghx-label-");
    // Picking 5 turns "color_3" into "color_5", while an empty value becomes "ghx-label-5".
    edit(prefix + QString::number(number));
    // edit() signals only when the clear control flips, so going from one colour to another needs
    // this for the ring to move.
    Q_EMIT changed();
}

ServerValue TextInputRow::valueFor(const CreateTextFieldModel &model, const QString &text)
{
    // Empty text is still a value here, an empty JSON string; for a number field it does not parse
    // and gives none.
    if (!model.isNumber)
        return boost::json::value(boost::json::string_view(text.toStdString()));
    bool ok = false;
    if (model.isFloat) {
        const double number = text.toDouble(&ok);
        return ok ? ServerValue(boost::json::value(number)) : std::nullopt;
    }
    // The whole text must be an integer in the 64-bit range: "12" gives 12, while "12.5" and
    // "12abc" give none.
    const qint64 number = text.toLongLong(&ok);
    return ok ? ServerValue(boost::json::value(number)) : std::nullopt;
}

void TextInputRow::apply(const QString &text)
{
    m_text->setServerValue(valueFor(*m_text, text));
}

void TextInputRow::edit(const QString &text)
{
    // Text equal to the model's is not applied again, so a view echoing back the text it was just
    // given changes nothing.
    if (text == m_text->text())
        return;
    m_text->setText(text);
    if (!text.isEmpty()) {
        apply(text);
        setClearShown(true);
    } else {
        setClearShown(false);
        apply(text);
    }
}

void TextInputRow::clear()
{
    m_text->setText(QString());
    // Removes the value altogether, whereas deleting the last character through edit() gives a
    // text field an empty string.
    m_text->setServerValue(std::nullopt);
    // The date field keeps its hint; every other falls back to its label.
    if (!isSearchDate())
        m_text->defaultSelectFieldParam.reset();
    if (m_text->clearLocationFields)
        m_text->clearLocationFields();
    // Silent when the control is already hidden, so refresh() is called in any case.
    setClearShown(false);
    refresh();
}

void TextInputRow::tap()
{
    if (m_text->onWidgetTap)
        m_text->onWidgetTap();
}

void TextInputRow::openDateOptions()
{
    if (!isSearchDate())
        return;
    m_dateOptionsOpen = true;
    Q_EMIT changed();
}

void TextInputRow::closeDateOptions()
{
    m_dateOptionsOpen = false;
    Q_EMIT changed();
}

void TextInputRow::chooseDateOption(int row)
{
    // Rows 0 to 4 are valid: the upper check uses > and not >=, because row 4, one past the four
    // expressions, is the day picker.
    if (!m_dateOptionsOpen || row < 0 || row > int(std::size(kDateExpressions)))
        return;
    m_dateOptionsOpen = false;
    if (row == int(std::size(kDateExpressions))) {
        m_datePickerOpen = true;
        Q_EMIT changed();
        return;
    }
    const QString expression = QString::fromLatin1(kDateExpressions[row]);
    m_text->setText(expression);
    // The expression is both shown and sent: row 2 gives ">= -7d" for each.
    apply(expression);
    setClearShown(true);
    Q_EMIT changed();
}

void TextInputRow::pickDate(QDate day)
{
    if (!m_datePickerOpen || !day.isValid())
        return;
    m_datePickerOpen = false;
    const QString from = day.toString(QStringLiteral("yyyy-MM-dd"));
    // The range ends before the next day, so it covers the whole picked day; addDays() carries
    // over months, making 2024-03-31 end at 2024-04-01.
    const QString to = day.addDays(1).toString(QStringLiteral("yyyy-MM-dd"));
    m_text->setText(from);
    // For a field "created" and 2024-03-31 this gives >= "2024-03-31" AND created < "2024-04-01".
    // The first comparison has no field name, like the fixed expressions. It bypasses apply(),
    // which would send only the shown date.
    m_text->setServerValue(boost::json::value(
        (QStringLiteral(">= ") + quoted(from) + QStringLiteral(" AND ") + m_text->fieldId + QStringLiteral(" < ")
         + quoted(to))
            .toStdString()));
    setClearShown(true);
    Q_EMIT changed();
}

void TextInputRow::cancelDatePicker()
{
    // Text and value stay as they were, and the option sheet does not reopen.
    m_datePickerOpen = false;
    Q_EMIT changed();
}

void TextInputRow::useMyLocation()
{
    if (m_text->onMyLocation)
        m_text->onMyLocation();
}

void TextInputRow::openMap()
{
    if (m_text->onAddLocation)
        m_text->onAddLocation();
}

void TextInputRow::setClearShown(bool shown)
{
    // The model's listener and the edit methods may both report the same state; only a real flip
    // signals the view.
    if (m_clearShown == shown)
        return;
    m_clearShown = shown;
    Q_EMIT changed();
}
