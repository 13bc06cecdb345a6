/*
 * Ties a page to its page control and passes on changes that affect its tab. SetParent is the way
 * in and out: SetPageControl goes through it, and it leaves the old control before joining the new
 * one. m_pageControl is only read here; TPageControl has friend access to it.
 */
#include "ctrls/TabSheet.h"

#include "classes/Published.h"
#include "ctrls/PageControl.h"
#include "ui/QtColor.h"

#include <QPainter>

namespace {

const TPropInfo TabSheetProperties[] = {
    StringProperty<&TControl::Caption, &TControl::SetCaption>("Caption"),
    IntegerProperty<&TTabSheet::ImageIndex, &TTabSheet::SetImageIndex>("ImageIndex"),
    BooleanProperty<&TTabSheet::TabVisible, &TTabSheet::SetTabVisible>("TabVisible"),
    IntegerProperty<&TTabSheet::PageIndex, &TTabSheet::SetPageIndex>("PageIndex"),
    MethodProperty<&TControl::OnResize, &TControl::SetOnResize>("OnResize"),
};

} // namespace

const TClassInfo TTabSheet::Class{
    .name = "TTabSheet",
    .parent = &TWinControl::Class,
    .properties = TabSheetProperties,
    .construct = ConstructIn<TTabSheet>,
};

TTabSheet::TTabSheet(TComponent* owner) : TWinControl(owner)
{
    SetColor(clBtnFace);
    // Shown when it becomes the active page.
    SetVisible(false);
}

TTabSheet::~TTabSheet()
{
    // Otherwise the page control would keep a pointer to a destroyed page.
    if (m_pageControl)
        m_pageControl->RemovePage(this);
}

const TClassInfo& TTabSheet::ClassType() const
{
    return Class;
}

void TTabSheet::SetParent(TWinControl* parent)
{
    // Without this, setting the same parent again would remove the page and insert it anew.
    if (parent == Parent())
        return;
    if (m_pageControl)
        m_pageControl->RemovePage(this);
    TWinControl::SetParent(parent);
    // Null for a parent that is no page control, or for no parent; the page then joins none.
    if (auto* pageControl = dynamic_cast<TPageControl*>(parent))
        pageControl->InsertPage(this);
}

void TTabSheet::SetPageControl(TPageControl* pageControl)
{
    SetParent(pageControl);
}

int TTabSheet::PageIndex() const
{
    // Asked for each time rather than stored, so it stays right when other pages move.
    return m_pageControl ? m_pageControl->IndexOfPage(this) : -1;
}

void TTabSheet::SetPageIndex(int index)
{
    if (m_pageControl)
        m_pageControl->MovePage(this, index);
}

void TTabSheet::SetTabVisible(bool value)
{
    if (value == m_tabVisible)
        return;
    m_tabVisible = value;
    if (m_pageControl)
        m_pageControl->PageTabChanged(*this);
}

void TTabSheet::CaptionChanged()
{
    if (m_pageControl)
        m_pageControl->PageTabChanged(*this);
}

bool TTabSheet::PaintWidget(QPainter& painter)
{
    painter.fillRect(0, 0, Width(), Height(), ToQColor(Color()));
    return true;
}
