#pragma once

class Navigator;
class QrCodeResolver;

/// What the scanner screen works with.
struct QrScannerServices
{
    Navigator &navigator;
    QrCodeResolver &resolver;
};
