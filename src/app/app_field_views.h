#pragma once

#include "core_widgets/fields/widgets/field_view_services.h"

class AppServices;
class AttachmentSheetOpener;
class GetIt;

/// The one maker of what the field views of the app's forms talk to: the field system's
/// context, the form's searches and sheets, the app's layout and writing direction, and the
/// attachment field's sheet (handing the files back), image editor and folder, and the rich-text
/// fields' device text, mention search and comment roles.
class AppFieldViews
{
public:
    AppFieldViews(AppServices &app, AttachmentSheetOpener &sheets, QString editedImagesFolder,
                  std::function<QString()> deviceSpecs = {},
                  std::function<VisibilityChoices *(QString issueKey, QObject *parent)> visibilityChoices = {});

    /// The scope's one instance, made on first use over its app services and attachment sheet.
    static AppFieldViews &in(GetIt &services);

    /// The services of one form; `openSheet` draws a picker sheet (none: the form has no
    /// picker of its own to draw).
    FieldViewServices forForm(SearchCalls &searches, std::shared_ptr<const SheetForm> form,
                              std::function<void(FieldSheet, bool)> openSheet = {}) const;

private:
    AppServices &m_app;
    AttachmentSheetOpener &m_sheets;
    QString m_editedImagesFolder;
    std::function<QString()> m_deviceSpecs;
    std::function<VisibilityChoices *(QString issueKey, QObject *parent)> m_visibilityChoices;
};
