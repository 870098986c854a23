/*
 * Ties one field model to the row QML draws for it. refresh() stores the model's three parts and
 * emits changed(), on which QML reads the row's values again. report() goes the other way: it
 * passes the model and the row's index to the form's host, then emits reported(). The services are
 * kept by reference and must outlive the row.
 */
#include "core_widgets/fields/widgets/field_row.h"

#include "core_widgets/fields/functions/field_functions.h"
#include "core_widgets/fields/widgets/field_view_services.h"

FieldRow::FieldRow(FieldModelPtr model, int index, FieldViewServices &services, QObject *parent)
    : QObject(parent)
    , m_model(std::move(model))
    , m_index(index)
    , m_services(services)
{
    // Fills the parts before QML can read them; nothing can be connected to changed() yet.
    refresh();
}

FieldRow::~FieldRow() = default;

bool FieldRow::wideLayout() const
{
    return m_services.wideLayout;
}

bool FieldRow::cascade() const
{
    return m_model->fieldType == FieldType::CascadeField || m_model->fieldType == FieldType::MultiLevelCascade;
}

bool FieldRow::rightToLeft() const
{
    return m_services.rightToLeft;
}

void FieldRow::remove()
{
    // Unset on a field that cannot be removed, where the call does nothing.
    if (m_model->removeAnotherFieldFunction)
        m_model->removeAnotherFieldFunction();
}

void FieldRow::refresh()
{
    // Asked in the row's order on every build: the models may build their parts lazily.
    m_leading.set(m_model->getLeadingWidget());
    m_middle.set(m_model->getMiddleWidget());
    m_trailing.set(m_model->getTrailingWidget());
    Q_EMIT changed();
}

QVariantMap FieldRow::partMap(const std::optional<RowPart> &part)
{
    if (!part)
        return {};
    // Indexed by the part's kind, so the names must keep the order of that enum: value 2 gives
    // "text".
    static const char *const kinds[] = {"optionIcon", "placeholderGlyph", "text", "chevron",
                                        "calendarIcon", "clearButton", "textInput", "emptyPicture"};
    return {{QStringLiteral("kind"), QString::fromLatin1(kinds[int(part->kind)])},
            {QStringLiteral("text"), part->text},
            {QStringLiteral("url"), part->url},
            {QStringLiteral("hint"), part->hint}};
}

void FieldRow::report()
{
    FieldFunctions::updateUi(m_services.fields.host, m_model, m_index);
    Q_EMIT reported();
}
