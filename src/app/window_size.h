#pragma once

#include <QSize>

/// The size the app's window opens at on a screen whose free area is
/// `available`: a phone-sized screen is filled; a larger one gets a window a
/// little inside its free area, at most 1280 x 860, so that a desktop opens in
/// the large layout. An empty area answers an empty size (keep the default).
QSize initialWindowSize(const QSize &available);
