#pragma once

#include "app/localization/language_bloc.h"

class AppServices;
class ComponentScope;
class GetIt;
class ImageEditorTexts;

/// What the language component works on: the app's preferences, its
/// right-to-left flag and date manager, and the image editor's texts.
LanguageBloc::Services languageServices(AppServices &app, ImageEditorTexts &imageEditorTexts);

/// Adds the app-wide business-logic components to the scope above the root
/// view; they take their services from `services`. Registers in `services`
/// the theme QML reads, following the scope's theme cubit.
void registerAppComponents(ComponentScope &scope, GetIt &services);

/// Puts the welcome pages' services into `services`; ending the pages asks
/// the AppBloc of `components` to read the login state again.
void registerWelcomeController(GetIt &services, ComponentScope &components);
