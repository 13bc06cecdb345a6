/*
 * Holds the state common to all controls and passes changes on. The setters that compare return
 * early when nothing changed; otherwise they store the value and call a virtual hook, and changes
 * to bounds, alignment or visibility also ask the parent to realign. The font is shared by
 * copying: while m_parentFont is set, ParentFontChanged copies the parent's font, and a change
 * made directly to the control's own font clears the flag. The property table publishes the same
 * getters and setters by name.
 */
#include "ui/Control.h"

#include "classes/Published.h"
#include "ui/WinControl.h"

namespace {

// Both lists follow the order of their enumerators in TAlign and TAnchorKind; keep them in step.
constexpr std::string_view AlignNames[] = {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient", "alCustom"};
constexpr std::string_view AnchorNames[] = {"akLeft", "akTop", "akRight", "akBottom"};

} // namespace

// Constant initialisation makes these ready before any table built at run time, in whatever file,
// refers to them.
constinit const TEnumInfo AlignInfo{AlignNames};
constinit const TEnumInfo AnchorInfo{AnchorNames};

namespace {

const TPropInfo ControlProperties[] = {
    IntegerProperty<&TControl::Left, &TControl::SetLeft>("Left"),
    IntegerProperty<&TControl::Top, &TControl::SetTop>("Top"),
    IntegerProperty<&TControl::Width, &TControl::SetWidth>("Width"),
    IntegerProperty<&TControl::Height, &TControl::SetHeight>("Height"),
    EnumProperty<&TControl::Align, &TControl::SetAlign>("Align", AlignInfo),
    SetProperty<&TControl::Anchors, &TControl::SetAnchors>("Anchors", AnchorInfo),
    BooleanProperty<&TControl::Visible, &TControl::SetVisible>("Visible"),
    BooleanProperty<&TControl::Enabled, &TControl::SetEnabled>("Enabled"),
    ClassProperty<&TControl::Font>("Font", TFont::Class),
    BooleanProperty<&TControl::ParentFont, &TControl::SetParentFont>("ParentFont"),
    IntegerProperty<&TControl::Color, &TControl::SetColor>("Color", ColorIdents()),
};

} // namespace

const TClassInfo TControl::Class{
    .name = "TControl",
    .parent = &TComponent::Class,
    .properties = ControlProperties,
};

TControl::TControl(TComponent* owner) : TComponent(owner)
{
    m_font.OnChange = [this] { OwnFontChanged(); };
}

TControl::~TControl()
{
    // Cut first, so that nothing the font does during destruction calls back into a control that
    // is half gone.
    m_font.OnChange = nullptr;
    if (m_parent)
        m_parent->RemoveControl(this);
}

const TClassInfo& TControl::ClassType() const
{
    return Class;
}

void TControl::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height)
{
    // Constrained before the comparison: asking for less than the minimum while already at the
    // minimum counts as no change.
    ConstrainSize(width, height);
    if (left == m_left && top == m_top && width == m_width && height == m_height)
        return;
    // Must be worked out before the fields are overwritten. A mere move skips Resized but still
    // realigns the parent.
    bool resized = width != m_width || height != m_height;
    SetBoundsFields(Bounds(left, top, width, height));
    BoundsChanged();
    if (resized)
        Resized();
    RequestAlign();
}

void TControl::SetBoundsFields(const TRect& bounds)
{
    m_left = bounds.Left;
    m_top = bounds.Top;
    m_width = bounds.Width();
    m_height = bounds.Height();
}

void TControl::Resize()
{
    if (HasState(csLoading | csDestroying))
        return;
    if (m_onResize)
        m_onResize(this);
}

void TControl::RequestAlign()
{
    if (m_parent)
        m_parent->Realign();
}

void TControl::SetAlign(TAlign align)
{
    if (align == m_align)
        return;
    m_align = align;
    RequestAlign();
}

void TControl::SetVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    VisibleChanged();
    RequestAlign();
}

void TControl::SetEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    EnabledChanged();
}

void TControl::SetParent(TWinControl* parent)
{
    if (parent == m_parent)
        return;
    // m_parent is not assigned here; that is left to the two container calls. The font follows
    // last, since ParentFontChanged reads the new parent.
    if (m_parent)
        m_parent->RemoveControl(this);
    if (parent)
        parent->InsertControl(this);
    ParentFontChanged();
}

void TControl::SetParentComponent(TComponent* parent)
{
    // A parent that is no TWinControl, or null, leaves the present parent in place.
    if (auto* control = dynamic_cast<TWinControl*>(parent))
        SetParent(control);
}

void TControl::SetParentFont(bool value)
{
    if (value == m_parentFont)
        return;
    // Switching on copies the parent's font at once; switching off keeps the font as it stands.
    m_parentFont = value;
    ParentFontChanged();
}

void TControl::ParentFontChanged()
{
    if (!m_parentFont || !m_parent)
        return;
    // Tells OwnFontChanged that the change comes from the parent. Without it, the copy would count
    // as an explicit setting and end the following it serves.
    m_followingParentFont = true;
    m_font.Assign(*m_parent->Font());
    m_followingParentFont = false;
}

void TControl::OwnFontChanged()
{
    // An explicit font setting ends the following of the parent's font.
    if (!m_followingParentFont)
        m_parentFont = false;
    // Runs for copied and explicit changes alike, so the window layer learns of both.
    FontChanged();
}

void TControl::SetColor(TColor color)
{
    if (color == m_color)
        return;
    m_color = color;
    ColorChanged();
}

void TControl::SetCaption(const std::string& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    CaptionChanged();
}

void TControl::Loaded()
{
    TComponent::Loaded();
    // Takes the parent's font again, as it may have changed while the description was being
    // loaded.
    ParentFontChanged();
}
