/*
 * Climbs a Qt widget's parents to the nearest one that belongs to a control.
 */
#include "ui/ControlWidget.h"

TWinControl* ControlOfWidget(QWidget* widget)
{
    for (; widget; widget = widget->parentWidget())
        if (auto* host = dynamic_cast<IControlWidget*>(widget))
            return host->Control();
    return nullptr;
}
