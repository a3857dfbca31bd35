#pragma once
// Draws a plugin's ticket for one set of inputs onto a picture.

#include "ticket/TicketInputs.h"
#include "ticket/TicketPlugin.h"

class QImage;

namespace yoruka::ticket {

// Draws onto what is already in `surface` (the host clears it), never outside
// the ticket's size from the plugin's information nor outside the surface.
void drawTicket(QImage &surface, const TicketPlugin &plugin, const TicketInputs &inputs);

// Whether the barcode at `barcodeNumber` (0-based, in the order of the
// elements) is printed: the plugin prints barcodes, has that many, and the
// route and stop lie in the ranges it can code.
bool barcodePrinted(const PluginInfo &info, const TicketInputs &inputs, int barcodeNumber);

} // namespace yoruka::ticket
