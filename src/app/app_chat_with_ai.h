#pragma once

class ComponentScope;
class GetIt;

/// The AI chat's services (the socket endpoint from the settings, the add-on's
/// servlet, the comment and description writes) and the app-wide chat
/// component with no issue, which the natural-language search uses.
void registerChatWithAiServices(GetIt &services, ComponentScope &components);
