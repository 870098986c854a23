#pragma once

#include "platform/file_picker.h"

/// Chooses files through the desktop portal's file chooser
/// (org.freedesktop.portal.FileChooser), which every Linux desktop and
/// sandbox offers; gives nothing when no portal answers.
class PortalFilePicker final : public FilePicker
{
public:
    QCoro::Task<QStringList> pickFiles(Kind kind, bool multiple) override;
};
