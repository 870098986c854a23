#pragma once

class Navigator;

/// The product-discovery screen, opened as home page "jpd" with the project's "projectId" and "title".
namespace jpd_screens {
void registerScreens(Navigator &navigator);
} // namespace jpd_screens
