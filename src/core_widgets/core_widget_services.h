#pragma once

#include <memory>

class Clock;
class ImageEditorTexts;
class ImageLoader;
class KeyValueStore;
class ScreenUtil;
class ThemeManager;

/// What the shared widgets need from the app, and the objects they share:
/// one per service scope, registered in it, so that each QML engine's widgets
/// reach the scope's clock, preference store, scaling and image loader.
class CoreWidgetServices
{
public:
    CoreWidgetServices(Clock &clock, ThemeManager &themeManager, std::shared_ptr<KeyValueStore> keyValues,
                       std::shared_ptr<ImageLoader> imageLoader);
    ~CoreWidgetServices();
    CoreWidgetServices(const CoreWidgetServices &) = delete;
    CoreWidgetServices &operator=(const CoreWidgetServices &) = delete;

    Clock &clock() { return m_clock; }
    ThemeManager &themeManager() { return m_themeManager; }
    KeyValueStore &keyValues() { return *m_keyValues; }
    ScreenUtil &screenUtil() { return *m_screenUtil; }
    ImageLoader &imageLoader() { return *m_imageLoader; }
    ImageEditorTexts &imageEditorTexts() { return *m_imageEditorTexts; }

private:
    Clock &m_clock;
    ThemeManager &m_themeManager;
    std::shared_ptr<KeyValueStore> m_keyValues;
    std::unique_ptr<ScreenUtil> m_screenUtil;
    std::shared_ptr<ImageLoader> m_imageLoader;
    std::unique_ptr<ImageEditorTexts> m_imageEditorTexts;
};
