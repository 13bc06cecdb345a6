/*
 * Paints a panel from the outside in and publishes its properties by name. PaintWidget starts with
 * the full area and passes one rectangle through the edge line, outer bevel, border and inner
 * bevel; each step draws on the rim of what is left and narrows it, so the caption is centred or
 * aligned in the remainder. The setters store a value and call Invalidate, so nothing is drawn
 * until the next paint.
 */
#include "ctrls/Panel.h"

#include "classes/Published.h"
#include "ctrls/Frame3D.h"
#include "ui/QtColor.h"

#include <QPainter>

namespace {

// Same order as the enumerators of TBevelCut: "bvRaised" is entry 2 here and value 2 there.
constexpr std::string_view BevelNames[] = {"bvNone", "bvLowered", "bvRaised", "bvSpace"};
constexpr TEnumInfo BevelInfo{BevelNames};
constexpr std::string_view BorderStyleNames[] = {"bsNone", "bsSingle"};
constexpr std::string_view AlignmentNames[] = {"taLeftJustify", "taRightJustify", "taCenter"};
constexpr TEnumInfo AlignmentInfo{AlignmentNames};

} // namespace

// Outside the unnamed namespace because the header declares it extern. constinit has it ready
// before any run-time initialisation, so property tables in other files can refer to it whatever
// their order.
constinit const TEnumInfo BorderStyleInfo{BorderStyleNames};

namespace {

const TPropInfo PanelProperties[] = {
    TabOrderProperty,
    TabStopProperty,
    StringProperty<&TControl::Caption, &TControl::SetCaption>("Caption"),
    EnumProperty<&TPanel::BevelOuter, &TPanel::SetBevelOuter>("BevelOuter", BevelInfo),
    EnumProperty<&TPanel::BevelInner, &TPanel::SetBevelInner>("BevelInner", BevelInfo),
    IntegerProperty<&TPanel::BevelWidth, &TPanel::SetBevelWidth>("BevelWidth"),
    EnumProperty<&TPanel::BorderStyle, &TPanel::SetBorderStyle>("BorderStyle", BorderStyleInfo),
    IntegerProperty<&TPanel::BorderWidth, &TPanel::SetBorderWidth>("BorderWidth"),
    EnumProperty<&TPanel::Alignment, &TPanel::SetAlignment>("Alignment", AlignmentInfo),
    MethodProperty<&TControl::OnResize, &TControl::SetOnResize>("OnResize"),
};

// bvNone leaves the rectangle untouched, so it takes no room. bvSpace goes through Frame3D in the
// face colour, so it takes the full width without showing an edge.
void DrawBevel(QPainter& painter, TRect& rect, TBevelCut cut, int32_t width)
{
    if (cut == TBevelCut::bvNone)
        return;
    QColor highlight = ToQColor(clBtnHighlight), shadow = ToQColor(clBtnShadow);
    // Exchanging the light and dark sides turns the raised look into a sunken one.
    if (cut == TBevelCut::bvLowered)
        std::swap(highlight, shadow);
    if (cut == TBevelCut::bvSpace)
        highlight = shadow = ToQColor(clBtnFace);
    Frame3D(painter, rect, highlight, shadow, width);
}

} // namespace

const TClassInfo TPanel::Class{
    .name = "TPanel",
    .parent = &TWinControl::Class,
    .properties = PanelProperties,
    .construct = ConstructIn<TPanel>,
};

TPanel::TPanel(TComponent* owner) : TWinControl(owner)
{
    SetColor(clBtnFace);
    SetBounds(0, 0, 185, 41);
}

const TClassInfo& TPanel::ClassType() const
{
    return Class;
}

void TPanel::SetBevelOuter(TBevelCut value)
{
    m_bevelOuter = value;
    Invalidate();
}

void TPanel::SetBevelInner(TBevelCut value)
{
    m_bevelInner = value;
    Invalidate();
}

void TPanel::SetBevelWidth(int32_t value)
{
    // 0 and negative widths become 1; a bevel is turned off with bvNone, not with its width.
    m_bevelWidth = value < 1 ? 1 : value;
    Invalidate();
}

void TPanel::SetBorderStyle(TBorderStyle value)
{
    m_borderStyle = value;
    Invalidate();
}

void TPanel::SetBorderWidth(int32_t value)
{
    m_borderWidth = value < 0 ? 0 : value;
    Invalidate();
}

void TPanel::SetAlignment(TAlignment value)
{
    m_alignment = value;
    Invalidate();
}

bool TPanel::PaintWidget(QPainter& painter)
{
    TRect rect{0, 0, Width(), Height()};
    painter.fillRect(0, 0, Width(), Height(), ToQColor(Color()));
    if (m_borderStyle == TBorderStyle::bsSingle)
        Frame3D(painter, rect, ToQColor(cl3DDkShadow), ToQColor(cl3DDkShadow), 1);
    DrawBevel(painter, rect, m_bevelOuter, m_bevelWidth);
    // Drawn in the panel's own colour, so it only shows as a gap: with an outer bevel of 1 and a
    // border of 3, the inner bevel starts 4 pixels in.
    Frame3D(painter, rect, ToQColor(Color()), ToQColor(Color()), m_borderWidth);
    DrawBevel(painter, rect, m_bevelInner, m_bevelWidth);
    if (Caption().empty())
        return true;
    int flags = Qt::AlignVCenter | Qt::TextSingleLine;
    flags |= m_alignment == TAlignment::taCenter ? Qt::AlignHCenter : m_alignment == TAlignment::taLeftJustify ? Qt::AlignLeft : Qt::AlignRight;
    painter.setPen(ToQColor(Font()->Color()));
    painter.drawText(QRect(rect.Left, rect.Top, rect.Width(), rect.Height()), flags, QString::fromStdString(Caption()));
    return true;
}
