#pragma once

class Navigator;

/// Registers the AI chat sheet under the name the details screen opens.
void registerChatWithAiScreens(Navigator &navigator);
