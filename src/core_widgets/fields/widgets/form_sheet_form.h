#pragma once

#include "core_widgets/seach_bottom_sheet/sheet_form.h"

#include "core_widgets/fields/skeletons/main_fields_interface.h"

class FormHost;

/// The form a field view sits on, as the picker sheets read it: its project
/// and issue type, and the values of the host's current list of fields.
class FormSheetForm final : public SheetForm
{
public:
    FormSheetForm(FormHost &host, ScreensEnum screen, std::optional<QString> projectId,
                  std::optional<QString> issueTypeId, std::optional<QString> projectKey = std::nullopt);

    ScreensEnum screen() const override { return m_screen; }
    std::optional<QString> projectId() const override { return m_projectId; }
    std::optional<QString> issueTypeId() const override { return m_issueTypeId; }
    std::optional<QString> projectKey() const override { return m_projectKey; }
    /// The project key an issue key starts with ("TRL" of "TRL-12"); none for a key without one.
    static std::optional<QString> projectKeyOf(const QString &issueKey);
    std::optional<boost::json::value> serverValueOf(const QString &fieldId) const override;
    boost::json::object fieldValueMap() const override;

private:
    FormHost &m_host;
    ScreensEnum m_screen;
    std::optional<QString> m_projectId;
    std::optional<QString> m_issueTypeId;
    std::optional<QString> m_projectKey;
};
