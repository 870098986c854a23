#pragma once

#include "core_widgets/fields/builders/add_on_select_builder.h"

/// The builder of the Data Center vLinks fields, whose options are issues
/// of a configured set read from the field's edit HTML on the screen.
class VlinksField
{
public:
    /// `editHtml` is that of the field's screen order entry; none without an entry.
    VlinksField(const FieldSession &session, const boost::json::object &prefillValues, std::optional<QString> editHtml,
                bool multiple);

    /// The field's model; none when its configuration id is missing.
    FieldModelPtr getVlinksFieldObject(const model::field_meta::SingleIssueField &field) const;
    std::optional<QString> getVlinkConfigId() const;

private:
    const FieldSession &m_session;
    std::optional<QString> m_editHtml;
    bool m_multiple;
    AddOnSelectBuilder m_select;
};
