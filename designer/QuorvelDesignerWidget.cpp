/*
 * Constructs the display under its parent; the header defines the accessors inline.
 */
#include "QuorvelDesignerWidget.h"

TQuorvelDesignerWidget::TQuorvelDesignerWidget(QWidget *parent)
    : TQuorvel(parent)
{
}
