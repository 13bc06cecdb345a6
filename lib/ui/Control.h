#pragma once
// A visual component: bounds relative to its parent's client area,
// alignment, visibility, font, colour and caption.
#include "classes/ClassInfo.h"
#include "classes/Component.h"
#include "classes/SetOf.h"
#include "ui/Alignment.h"
#include "ui/Colors.h"
#include "ui/Font.h"

#include <string>

enum class TAnchorKind { akLeft, akTop, akRight, akBottom };
using TAnchors = SetOf<TAnchorKind>;

class TWinControl;

class TControl : public TComponent {
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;
    const TClassInfo& ClassType() const override;

    int32_t Left() const { return m_left; }
    int32_t Top() const { return m_top; }
    int32_t Width() const { return m_width; }
    int32_t Height() const { return m_height; }
    void SetLeft(int32_t value) { SetBounds(value, m_top, m_width, m_height); }
    void SetTop(int32_t value) { SetBounds(m_left, value, m_width, m_height); }
    void SetWidth(int32_t value) { SetBounds(m_left, m_top, value, m_height); }
    void SetHeight(int32_t value) { SetBounds(m_left, m_top, m_width, value); }
    TRect BoundsRect() const { return Bounds(m_left, m_top, m_width, m_height); }
    void SetBoundsRect(const TRect& r) { SetBounds(r.Left, r.Top, r.Width(), r.Height()); }
    // Does nothing when all four are unchanged.
    virtual void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height);

    virtual TRect ClientRect() const { return TRect{0, 0, m_width, m_height}; }
    int32_t ClientWidth() const { return ClientRect().Width(); }
    int32_t ClientHeight() const { return ClientRect().Height(); }

    TAlign Align() const { return m_align; }
    void SetAlign(TAlign align);
    TAnchors Anchors() const { return m_anchors; }
    void SetAnchors(TAnchors anchors) { m_anchors = anchors; }

    bool Visible() const { return m_visible; }
    virtual void SetVisible(bool visible);
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);

    TWinControl* Parent() const { return m_parent; }
    virtual void SetParent(TWinControl* parent);
    void SetParentComponent(TComponent* parent) override;

    TFont* Font() const { return const_cast<TFont*>(&m_font); }
    bool ParentFont() const { return m_parentFont; }
    void SetParentFont(bool value);
    TColor Color() const { return m_color; }
    void SetColor(TColor color);
    const std::string& Caption() const { return m_caption; }
    void SetCaption(const std::string& caption);

    TNotifyEvent OnResize() const { return m_onResize; }
    void SetOnResize(const TNotifyEvent& handler) { m_onResize = handler; }

    void Loaded() override;
    virtual void Invalidate() {}

    // The parent's font changed (or the control got a parent).
    void ParentFontChanged();

    static const TClassInfo Class;

protected:
    // Raises OnResize, except while the control is being loaded or freed.
    virtual void Resize();
    // The size changed: a container realigns its children, then Resize.
    virtual void Resized() { Resize(); }
    // Hooks for the windowed layer to hand state over to its window.
    virtual void BoundsChanged() {}
    virtual void FontChanged() {}
    virtual void ColorChanged() {}
    virtual void CaptionChanged() {}
    virtual void VisibleChanged() {}
    virtual void EnabledChanged() {}
    // Lets a control keep a minimum size (the calendar).
    virtual void ConstrainSize(int32_t& /*width*/, int32_t& /*height*/) const {}
    void RequestAlign();

    void SetBoundsFields(const TRect& bounds);

private:
    friend class TWinControl;
    void OwnFontChanged();

    int32_t m_left = 0;
    int32_t m_top = 0;
    int32_t m_width = 0;
    int32_t m_height = 0;
    TAlign m_align = TAlign::alNone;
    TAnchors m_anchors{TAnchorKind::akLeft, TAnchorKind::akTop};
    bool m_visible = true;
    bool m_enabled = true;
    TWinControl* m_parent = nullptr;
    TFont m_font;
    bool m_parentFont = true;
    bool m_followingParentFont = false;
    TColor m_color = clWindow;
    std::string m_caption;
    TNotifyEvent m_onResize;
};

// Names shared by the published tables of the controls.
extern const TEnumInfo AlignInfo;
extern const TEnumInfo AnchorInfo;
