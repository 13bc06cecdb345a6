/*
 * Paints a status bar as one sunken part with an optional size grip, and works out when that grip
 * applies. UpdateGrip compares the bar's edges with the parent's client area; SetBounds, SetParent
 * and SetSizeGrip each run it after storing their change. An edited panel tells its collection,
 * which in turn invalidates the bar. m_gripShown carries the result over to PaintWidget, which
 * does no geometry check of its own.
 */
#include "ctrls/StatusBar.h"

#include "classes/Published.h"
#include "ctrls/Frame3D.h"
#include "ui/Form.h"
#include "ui/QtColor.h"

#include <QApplication>
#include <QPainter>

namespace {

// Limits the grip's diagonals and sets the room kept free for them at the right.
constexpr int32_t GripSize = 12;

const TPropInfo StatusPanelProperties[] = {
    StringProperty<&TStatusPanel::Text, &TStatusPanel::SetText>("Text"),
    IntegerProperty<&TStatusPanel::Width, &TStatusPanel::SetWidth>("Width"),
};

const TPropInfo StatusBarProperties[] = {
    ClassProperty<&TStatusBar::Panels>("Panels", TStatusPanels::Class),
    BooleanProperty<&TStatusBar::SizeGrip, &TStatusBar::SetSizeGrip>("SizeGrip"),
    BooleanProperty<&TStatusBar::SimplePanel, &TStatusBar::SetSimplePanel>("SimplePanel"),
    StringProperty<&TStatusBar::SimpleText, &TStatusBar::SetSimpleText>("SimpleText"),
    BooleanProperty<&TStatusBar::UseSystemFont, &TStatusBar::SetUseSystemFont>("UseSystemFont"),
};

// Handed to the TCollection constructor, so that the base class can make items without knowing
// their type.
TCollectionItem* CreateStatusPanel(TCollection& collection)
{
    return new TStatusPanel(collection);
}

// The cast gives null for a null parent as well as for one that is no form, and both answer false.
bool FormIsSizeable(const TWinControl* parent)
{
    auto* form = dynamic_cast<const TCustomForm*>(parent);
    return form && (form->BorderStyle() == TFormBorderStyle::bsSizeable || form->BorderStyle() == TFormBorderStyle::bsSizeToolWin);
}

// The classic grip: three pairs of diagonal lines in the bottom-right corner.
void DrawSizeGrip(QPainter& painter, int32_t right, int32_t bottom)
{
    QColor highlight = ToQColor(clBtnHighlight), shadow = ToQColor(clBtnShadow);
    // Offsets 2, 6 and 10, each one light line with two dark ones beside it. For right 150, bottom
    // 19 and offset 2 the light line runs from (147,18) to (149,16), the dark ones from (148,18)
    // to (149,17) and on the single point (149,18).
    for (int32_t offset = 2; offset < GripSize; offset += 4) {
        painter.setPen(highlight);
        painter.drawLine(right - offset - 1, bottom - 1, right - 1, bottom - offset - 1);
        painter.setPen(shadow);
        painter.drawLine(right - offset, bottom - 1, right - 1, bottom - offset);
        painter.drawLine(right - offset + 1, bottom - 1, right - 1, bottom - offset + 1);
    }
}

} // namespace

const TClassInfo TStatusPanel::Class{
    .name = "TStatusPanel", .parent = &TCollectionItem::Class, .properties = StatusPanelProperties};
const TClassInfo TStatusPanels::Class{.name = "TStatusPanels", .parent = &TCollection::Class};
const TClassInfo TStatusBar::Class{
    .name = "TStatusBar",
    .parent = &TWinControl::Class,
    .properties = StatusBarProperties,
    .construct = ConstructIn<TStatusBar>,
};

const TClassInfo& TStatusPanel::ClassType() const
{
    return Class;
}

// The panel does not know its bar: Changed is virtual, and in TStatusPanels it ends in the bar's
// Invalidate.
void TStatusPanel::SetText(const std::string& text)
{
    m_text = text;
    Collection().Changed();
}

void TStatusPanel::SetWidth(int32_t width)
{
    m_width = width;
    Collection().Changed();
}

// Only binds the reference; the bar is still being constructed when it creates this member, so
// nothing may be called on it here.
TStatusPanels::TStatusPanels(TStatusBar& bar) : TCollection(CreateStatusPanel), m_bar(bar) {}

const TClassInfo& TStatusPanels::ClassType() const
{
    return Class;
}

void TStatusPanels::Changed()
{
    m_bar.Invalidate();
}

TStatusBar::TStatusBar(TComponent* owner) : TWinControl(owner), m_panels(*this)
{
    SetColor(clBtnFace);
    SetAlign(TAlign::alBottom);
    SetBounds(0, 0, 150, 19);
    ApplySystemFont();
}

const TClassInfo& TStatusBar::ClassType() const
{
    return Class;
}

void TStatusBar::SetSizeGrip(bool value)
{
    m_sizeGrip = value;
    UpdateGrip();
}

void TStatusBar::SetSimplePanel(bool value)
{
    m_simplePanel = value;
    Invalidate();
}

void TStatusBar::SetSimpleText(const std::string& text)
{
    m_simpleText = text;
    Invalidate();
}

void TStatusBar::SetUseSystemFont(bool value)
{
    m_useSystemFont = value;
    ApplySystemFont();
}

// Switching the system font off returns early, so the bar keeps the font it has.
void TStatusBar::ApplySystemFont()
{
    if (!m_useSystemFont)
        return;
    // The system's status-bar font, in the button-text colour.
    TFont font;
    font.SetName("MS Sans Serif");
    font.SetHeight(-11);
    font.SetColor(clBtnText);
    Font()->Assign(font);
    SetParentFont(false);
}

void TStatusBar::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height)
{
    // The base class goes first, because UpdateGrip reads the new position and size back through
    // Left, Top, Width and Height.
    TWinControl::SetBounds(left, top, width, height);
    UpdateGrip();
}

void TStatusBar::SetParent(TWinControl* parent)
{
    TWinControl::SetParent(parent);
    UpdateGrip();
}

void TStatusBar::UpdateGrip()
{
    bool shown = false;
    // Both edges must match exactly: in a client area ending at 400 and 300, a bar at 0, 281 sized
    // 400 by 19 shows the grip; with height 18 it ends at 299 and does not.
    if (m_sizeGrip && Parent() && FormIsSizeable(Parent())) {
        TRect client = Parent()->ClientRect();
        shown = Left() + Width() == client.Right && Top() + Height() == client.Bottom;
    }
    // Called on every move, so it repaints only when the answer changes.
    if (shown == m_gripShown)
        return;
    m_gripShown = shown;
    Invalidate();
}

void TStatusBar::InitializeWidget(QWidget& widget)
{
    TWinControl::InitializeWidget(widget);
    widget.setFocusPolicy(Qt::NoFocus);
}

bool TStatusBar::PaintWidget(QPainter& painter)
{
    painter.fillRect(0, 0, Width(), Height(), ToQColor(Color()));
    // One part across the whole bar (its text empty), two pixels below the top edge.
    int32_t partRight = Width() - (m_gripShown ? GripSize + 2 : 0);
    // A 150 pixel bar with a grip gives a part ending at 136; below 14 pixels the maximum keeps
    // the right edge from going negative.
    TRect part{0, 2, std::max(0, partRight), Height()};
    Frame3D(painter, part, ToQColor(clBtnShadow), ToQColor(clBtnHighlight), 1);
    if (m_gripShown)
        DrawSizeGrip(painter, Width(), Height());
    return true;
}
