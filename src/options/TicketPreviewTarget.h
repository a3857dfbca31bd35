#pragma once
// What the ticket-preview options page sets on the control panel: the size of
// the ticket picture and the company list.

class QComboBox;

namespace yoruka::options {

class TicketPreviewTarget
{
public:
    virtual ~TicketPreviewTarget() = default;

    // The ticket picture's size, in pixels.
    virtual void setPreviewSize(int width, int height) = 0;
    // The control panel's company list, for the company names of the plugin.
    virtual QComboBox *companyList() = 0;
};

} // namespace yoruka::options
