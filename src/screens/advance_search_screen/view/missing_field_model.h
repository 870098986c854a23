#pragma once

#include "core_widgets/fields/skeletons/main_fields_interface.h"

/// The row of a builder field whose list failed to load: the field's label
/// over the text "N/A", in the field's place; it holds no value.
class MissingFieldModel : public MainFieldsInterface
{
public:
    MissingFieldModel(const QString &name, QString label, QString shownText);

    void clearValue() override {}
    bool getIsRequired() const override { return false; }
    std::optional<RowPart> getMiddleWidget() override;

private:
    QString m_shownText;
};
