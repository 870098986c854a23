/*
 * Bundles the app objects handed in with the scaling and image editor texts it creates itself.
 */
#include "core_widgets/core_widget_services.h"

#include "core_widgets/attachments/image_editor_texts.h"
#include "core_widgets/image/image_loader.h"
#include "core_widgets/screen_util/screen_util.h"

CoreWidgetServices::CoreWidgetServices(Clock &clock, ThemeManager &themeManager,
                                       std::shared_ptr<KeyValueStore> keyValues,
                                       std::shared_ptr<ImageLoader> imageLoader)
    : m_clock(clock), m_themeManager(themeManager), m_keyValues(std::move(keyValues)),
      m_screenUtil(std::make_unique<ScreenUtil>(nullptr)), m_imageLoader(std::move(imageLoader)),
      m_imageEditorTexts(std::make_unique<ImageEditorTexts>(nullptr))
{
}

// Defined here because the unique_ptr members need complete types to delete, and the header only
// declares them.
CoreWidgetServices::~CoreWidgetServices() = default;
